#pragma once

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/gesture/gesture_pattern.h"

namespace brawn::bench {

// One recorded drawing of a file of human drawings: blocks separated by an empty line, each a
// line `name SHAPE subject PERSON speed SPEED sample N` followed by lines `X Y STROKE-ID`.
struct HumanDrawing {
    std::string shape;
    std::string person;
    std::string speed;
    std::vector<GestureStroke> strokes;
};

inline std::vector<HumanDrawing> readHumanDrawings(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot open " + path);
    }
    std::vector<HumanDrawing> drawings;
    std::string line;
    int lineNo = 0;
    int lastStroke = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) {
            continue;
        }
        if (first == "name") {
            HumanDrawing& d = drawings.emplace_back();
            std::string subject;
            std::string speed;
            if (!(words >> d.shape >> subject >> d.person >> speed >> d.speed) ||
                subject != "subject" || speed != "speed") {
                throw std::runtime_error(path + ":" + std::to_string(lineNo) +
                                         ": expected 'name SHAPE subject N speed S ...'");
            }
            lastStroke = 0;
            continue;
        }
        float x = 0;
        float y = 0;
        int stroke = 0;
        std::istringstream point(line);
        if (drawings.empty() || !(point >> x >> y >> stroke)) {
            throw std::runtime_error(path + ":" + std::to_string(lineNo) +
                                     ": expected 'X Y STROKE'");
        }
        auto& strokes = drawings.back().strokes;
        if (strokes.empty() || stroke != lastStroke) {
            strokes.emplace_back();
            lastStroke = stroke;
        }
        strokes.back().push_back({x, y});
    }
    if (drawings.empty()) {
        throw std::runtime_error(path + " holds no drawings");
    }
    return drawings;
}

// The drawings of one person at one speed, by shape (shapes in name order, as in `shapes`).
struct DrawingCell {
    std::string person;
    std::string speed;
    std::vector<std::vector<const HumanDrawing*>> byShape;
};

struct DrawingSet {
    std::vector<std::string> shapes;
    std::vector<DrawingCell> cells;
};

inline DrawingSet groupDrawings(const std::vector<HumanDrawing>& drawings) {
    DrawingSet set;
    for (const HumanDrawing& d : drawings) {
        if (std::find(set.shapes.begin(), set.shapes.end(), d.shape) == set.shapes.end()) {
            set.shapes.push_back(d.shape);
        }
    }
    std::sort(set.shapes.begin(), set.shapes.end());
    std::map<std::pair<std::string, std::string>, DrawingCell> cells;
    for (const HumanDrawing& d : drawings) {
        DrawingCell& cell = cells[{d.person, d.speed}];
        cell.person = d.person;
        cell.speed = d.speed;
        cell.byShape.resize(set.shapes.size());
        const auto shape = std::find(set.shapes.begin(), set.shapes.end(), d.shape);
        cell.byShape[static_cast<std::size_t>(shape - set.shapes.begin())].push_back(&d);
    }
    for (auto& [key, cell] : cells) {
        set.cells.push_back(std::move(cell));
    }
    return set;
}

// One draw of the protocol in one cell: `perShape` references of every shape and one candidate
// of every shape, none drawn twice. Empty when a shape has too few drawings.
struct CellDraw {
    // Reference i is of shape referenceShape[i].
    std::vector<const HumanDrawing*> references;
    std::vector<std::size_t> referenceShape;
    // Candidate s is of shape s.
    std::vector<const HumanDrawing*> candidates;
};

inline std::optional<CellDraw> drawCell(const DrawingCell& cell, std::size_t perShape,
                                        std::mt19937_64& random) {
    CellDraw draw;
    for (std::size_t s = 0; s < cell.byShape.size(); ++s) {
        std::vector<const HumanDrawing*> pool = cell.byShape[s];
        if (pool.size() < perShape + 1) {
            return std::nullopt;
        }
        std::shuffle(pool.begin(), pool.end(), random);
        for (std::size_t i = 0; i < perShape; ++i) {
            draw.references.push_back(pool[i]);
            draw.referenceShape.push_back(s);
        }
        draw.candidates.push_back(pool[perShape]);
    }
    return draw;
}

} // namespace brawn::bench
