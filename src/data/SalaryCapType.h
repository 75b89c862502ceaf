/*
 * Enumerates three salary cap kinds with fixed values 0 to 2.
 */
#pragma once

namespace rostrix {

enum class SalaryCapType { Weekly = 0, Constant = 1, None = 2 };

}  // namespace rostrix
