/*
 * Implements each ResponseGraph call it overrides by storing its arguments for later checks.
 * Curves go into a map keyed by id, so drawing an id again overwrites its points. Blocks, block
 * parameters, read-outs, fills and display switches are appended to vectors in call order. Tests
 * drive a curve::Plot and then read these members directly.
 */
#pragma once

// A response plot that only records what the curve calculator hands it.

#include "controls/curve/ResponseGraph.h"

#include <map>
#include <vector>

struct RecordingResponseGraph : ResponseGraph
{
    struct Curve
    {
        std::vector<double> y;
        TColor colour = 0;
        int style = -1;
    };
    struct Block
    {
        double y = 0, x = 0;
        TColor colour = 0;
        int index = -1;
        bool hidden = true;
        int shape = -1;
    };
    struct BlockParameter
    {
        int index = -1;
        double frequencyHz = 0, gain = 0, q = 0;
        int type = -1;
    };
    struct Param
    {
        int type = -1;
        double gain = 0, x = 0;
        float frequencyHz = 0;
        double q = 0;
        TColor colour = 0;
    };
    struct Fill
    {
        int type = -1;
        std::vector<double> curve;
    };

    std::map<int, Curve> curves;
    std::vector<Block> blocks;
    std::vector<BlockParameter> blockParameters;
    std::vector<Param> params;
    std::vector<Fill> fills;
    std::vector<bool> curveDisplay;
    // Counts every RemovePlot call, including calls for ids that were never drawn.
    int removeCalls = 0;

    // Returns true when the id was already recorded, the result Plot's draw calls pass back. The
    // points are always replaced, but colour and style stay as first drawn.
    bool FFTDraw(const double* y, int n, int id, TColor colour, int style) override
    {
        // The lookup must come before operator[], which would insert the id and make every draw
        // look like a replacement.
        auto found = curves.find(id);
        const bool replaced = found != curves.end();
        Curve& c = curves[id];
        c.y.assign(y, y + n);
        if (!replaced) { // a replaced curve keeps its colour and style
            c.colour = colour;
            c.style = style;
        }
        return replaced;
    }
    bool RemovePlot(int id) override
    {
        ++removeCalls;
        // True only if the id was present; a second removal of the same id returns false.
        return curves.erase(id) > 0;
    }
    void DrawBlock(double y, double x, TColor colour, int index, bool hidden, int shape) override
    {
        blocks.push_back({y, x, colour, index, hidden, shape});
    }
    void SetBlockParameter(int index, double frequencyHz, double gain, double q, int type) override
    {
        blockParameters.push_back({index, frequencyHz, gain, q, type});
    }
    void DrawParam(int type, double gain, double x, float frequencyHz, double q, TColor colour) override
    {
        params.push_back({type, gain, x, frequencyHz, q, colour});
    }
    void DrawCurveFill(int type, const double* curve, int n) override
    {
        fills.push_back({type, std::vector<double>(curve, curve + n)});
    }
    void SetCurveDisplay(bool show) override { curveDisplay.push_back(show); }
};
