/*
 * Draws a player's season with PLplot inside a wx panel. showSeason stores the series and week
 * count and redraws. draw takes its scales from seasonChartScale and sets the palette. It then
 * plots both points-per-game series against the left axis and switches the world window to the
 * cost range over the same weeks for the right axis and the cost series. The legend comes last.
 * Drawing waits until PLplot's stream exists, and a paint at a size other than the last drawn one
 * triggers a fresh drawing.
 */
#include "card/SeasonChart.h"

#include <array>
#include <cstring>

#include "card/PlayerCardWindowLogic.h"
#include "card/SeasonChartLogic.h"

namespace rostrix {

namespace {

// Palette entries of the chart (PLplot's colour map 0).
constexpr PLINT kInk = 1;
constexpr PLINT kPerGameColour = 2;
constexpr PLINT kWeightedColour = 3;
constexpr PLINT kCostColour = 4;
constexpr PLINT kGridColour = 5;

// PLplot's symbol numbers: a filled circle and a filled square.
constexpr PLINT kCircleSymbol = 17;
constexpr PLINT kSquareSymbol = 16;

// Set before each drawing, so every redraw uses these colour map 0 entries on a white background.
void setPalette(wxPLplotstream& stream) {
    stream.scolbg(255, 255, 255);
    stream.scol0(kInk, 40, 40, 40);
    stream.scol0(kPerGameColour, 31, 119, 180);
    stream.scol0(kWeightedColour, 230, 120, 0);
    stream.scol0(kCostColour, 44, 150, 44);
    stream.scol0(kGridColour, 215, 215, 215);
}

// The cost axis shows whole amounts with thousands separators, as the table does.
void costLabel(PLINT, PLFLT value, char* label, PLINT length, PLPointer) {
    // At most length - 1 characters are copied and the last byte is always a terminator, so a long
    // label is cut short rather than overrunning PLplot's buffer.
    const std::string text = wholeAmountText(value);
    std::strncpy(label, text.c_str(), static_cast<size_t>(length) - 1);
    label[length - 1] = '\0';
}

void drawSeries(wxPLplotstream& stream, const std::vector<std::optional<double>>& values,
                PLINT colour, PLINT symbol) {
    stream.col0(colour);
    stream.width(2);
    // Each run of consecutive valued weeks is drawn on its own, so a missing week breaks the line
    // instead of being bridged.
    for (const WeekRun& run : valueRuns(values)) {
        std::vector<PLFLT> weeks;
        std::vector<PLFLT> points;
        for (size_t week = run.first; week <= run.last; ++week) {
            // Week index 0 is plotted at x = 1, matching the 1-based week axis that runs from 0.5
            // to weekCount + 0.5.
            weeks.push_back(static_cast<PLFLT>(week + 1));
            points.push_back(*values[week]);
        }
        const auto count = static_cast<PLINT>(weeks.size());
        // A one-week run has no line to draw, only its marker.
        if (count > 1) {
            stream.line(count, weeks.data(), points.data());
        }
        stream.poin(count, weeks.data(), points.data(), symbol);
    }
    // Restores the thin pen so the axes and legend drawn afterwards are not drawn at width 2.
    stream.width(1);
}

void drawLegend(wxPLplotstream& stream) {
    constexpr PLINT kEntries = 3;
    const std::array<PLINT, kEntries> options{PL_LEGEND_LINE, PL_LEGEND_LINE, PL_LEGEND_LINE};
    const std::array<const char*, kEntries> texts{"Points per game that week",
                                                  "*Points per game* (weighted)", "Cost"};
    const std::array<PLINT, kEntries> colours{kPerGameColour, kWeightedColour, kCostColour};
    const std::array<PLINT, kEntries> textColours{kInk, kInk, kInk};
    const std::array<PLINT, kEntries> styles{1, 1, 1};
    const std::array<PLFLT, kEntries> widths{2, 2, 2};
    PLFLT width = 0;
    PLFLT height = 0;
    // Placed at the top, outside the viewport, with all three entries on one row, each drawn as a
    // line in its series colour.
    stream.legend(&width, &height, PL_LEGEND_ROW_MAJOR, PL_POSITION_TOP | PL_POSITION_OUTSIDE, 0,
                  0.02, 0.05, 0, kInk, 1, 1, kEntries, kEntries, options.data(), 0.6, 0.85, 2.0, 0,
                  textColours.data(), texts.data(), nullptr, nullptr, nullptr, nullptr,
                  colours.data(), styles.data(), widths.data(), nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

SeasonChart::SeasonChart(wxWindow* parent) {
    Create(parent, wxID_ANY);
    setCanvasColour(*wxWHITE);
}

void SeasonChart::showSeason(const SeasonSeries& newSeries, unsigned newWeekCount) {
    series = newSeries;
    weekCount = newWeekCount;
    draw();
}

void SeasonChart::OnCreate(wxWindowCreateEvent& event) {
    wxPLplotwindow<wxPanel>::OnCreate(event);
    draw();
}

void SeasonChart::OnPaint(wxPaintEvent& event) {
    wxPLplotwindow<wxPanel>::OnPaint(event);
    // Only a changed size redraws; a paint at the size already drawn relies on the base class
    // alone.
    if (GetClientSize() != drawnSize) {
        draw();
    }
}

void SeasonChart::draw() {
    wxPLplotstream* stream = GetStream();
    // Before the window is created there is no stream; OnCreate draws once it exists.
    if (stream == nullptr) {
        return;
    }
    // Recorded first so that OnPaint treats this size as already drawn.
    drawnSize = GetClientSize();
    const SeasonChartScale scale = seasonChartScale(series, weekCount);
    setPalette(*stream);
    // Starts a new page so each drawing begins blank.
    stream->adv(0);
    stream->schr(0, 0.85);
    // Leaves margins for the axis titles on the left and right, the week labels below and the
    // legend above.
    stream->vpor(0.1, 0.86, 0.13, 0.86);

    // Weeks and points per game.
    stream->wind(scale.weeks.low, scale.weeks.high, scale.perGame.low, scale.perGame.high);
    stream->col0(kGridColour);
    // The pale grid is drawn first so the labelled frame drawn next lies on top of it.
    stream->box("g", scale.weekStep, 1, "g", 0, 0);
    stream->col0(kInk);
    stream->box("bcnt", scale.weekStep, 1, "bntv", 0, 0);
    stream->mtex("b", 2.6, 0.5, 0.5, "Week");
    stream->mtex("l", 4.2, 0.5, 0.5, "Points per game");
    drawSeries(*stream, series.pointsPerGameThatWeek, kPerGameColour, kCircleSymbol);
    drawSeries(*stream, series.weightedPointsPerGame, kWeightedColour, kSquareSymbol);

    // Cost, on the right.
    stream->wind(scale.weeks.low, scale.weeks.high, scale.cost.low, scale.cost.high);
    stream->col0(kInk);
    // The label function is set for the cost axis only and cleared straight after, so later boxes
    // get plain numbers.
    stream->slabelfunc(costLabel, nullptr);
    // The right edge gets ticks and labels, and the labels go through costLabel.
    stream->box("", 0, 0, "cmtvo", 0, 0);
    stream->slabelfunc(nullptr, nullptr);
    stream->col0(kCostColour);
    stream->mtex("r", 6.8, 0.5, 0.5, "Cost");
    drawSeries(*stream, series.cost, kCostColour, kCircleSymbol);

    drawLegend(*stream);
    // Hands the finished plot to the window so it is shown.
    RenewPlot();
}

}  // namespace rostrix
