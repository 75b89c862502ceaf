#include "search/engine/CapTest.h"

#include <cmath>
#include <limits>

namespace rostrix {

CapTest makeCapTest(double salaryCap, const SumAccuracy& costs) {
    CapTest test;
    test.cap = salaryCap;
    const double infinity = std::numeric_limits<double>::infinity();
    const double largest = costs.largestTeamMagnitude;
    // A comparison with NaN is false: no team is within such a cap.
    if (std::isnan(salaryCap) || salaryCap == -infinity) {
        test.reach = CapReach::NoTeam;
        return test;
    }
    if (salaryCap == infinity) {
        test.reach = CapReach::EveryTeam;
        test.boundCap = infinity;
        return test;
    }
    // Every sum in any order stays within twice the largest magnitude.
    if (salaryCap >= 2 * largest || (costs.exact && salaryCap >= largest)) {
        test.reach = CapReach::EveryTeam;
        test.boundCap = infinity;
        return test;
    }
    if (salaryCap < -2 * largest || (costs.exact && salaryCap < -largest)) {
        test.reach = CapReach::NoTeam;
        return test;
    }
    if (costs.exact) {
        test.boundCap = std::floor(salaryCap);
        return test;
    }
    test.boundCap = salaryCap;
    test.margin = costs.margin(std::fabs(salaryCap));
    return test;
}

}  // namespace rostrix
