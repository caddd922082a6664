/*
 * Runs the game binary once for each pairing of four screen shapes with four scripted tours,
 * sixteen runs in all, and fails on any output line that begins with "layout: ". Every run gets a
 * temporary data folder of its own, so no tour sees what another one saved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

/// The gallery's tours (every screen, popup state and run interface) played on the game binary
/// at each phone shape the game supports; each of their `layout` lines prints what is wrong
/// with the screen there, and nothing may be.
struct Shape {
    const char* size;
    const char* safeArea;  ///< "" for none
};

// 1080x2340 is listed twice, differing only in its safe area.
const Shape SHAPES[] = {{"540x960", ""}, {"1080x2340", ""}, {"1080x2340", "120,80"}, {"768x1024", ""}};
const char* const TOURS[] = {"first", "meta", "run", "win"};

std::filesystem::path TourFile(const std::string& name) {
    return std::filesystem::path(TIPTOE_SOURCE_DIR) / "tools/gallery_sheets/tours" / name;
}

// A file that cannot be opened reads as an empty string, so the caller checks that it exists
// first.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LayoutScenarioTest : public ::testing::TestWithParam<std::tuple<Shape, const char*>> {};

TEST_P(LayoutScenarioTest, EveryScreenOfTheTourIsLaidOutCleanly) {
    const auto& [shape, tour] = GetParam();
    tiptoe_test::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    // The record is optional: a tour without one starts on an empty data folder.
    if (const auto record = TourFile(std::string(tour) + ".record.json"); std::filesystem::exists(record)) {
        std::ofstream(data / "prefs.json") << nlohmann::json{{"PlayerData", ReadFile(record)}}.dump();
    }
    std::string args = "--headless --mute --seed 7 --clock 2026-12-24T08:00:00 --size " +
                       std::string(shape.size) + " --data-dir " + data.string() + " --script " +
                       TourFile(std::string(tour) + ".txt").string();
    if (*shape.safeArea) args += " --safe-area " + std::string(shape.safeArea);
    const testsupport::GameRun run = testsupport::RunGameBinary(args);
    ASSERT_EQ(run.status, 0) << run.output;

    std::istringstream lines(run.output);
    std::string faults;
    for (std::string line; std::getline(lines, line);) {
        // rfind at position 0 is a prefix test. Matches are gathered so that one failure lists
        // them all.
        if (line.rfind("layout: ", 0) == 0) faults += line + "\n";
    }
    EXPECT_EQ(faults, "");
}

std::string ParamName(const ::testing::TestParamInfo<std::tuple<Shape, const char*>>& info) {
    const auto& [shape, tour] = info.param;
    // Test names must be unique, and the suffix keeps the two 1080x2340 shapes apart:
    // first_1080x2340 and first_1080x2340_notch.
    std::string name = std::string(tour) + "_" + shape.size + (*shape.safeArea ? "_notch" : "");
    for (char& c : name) {
        // The cast matters because isalnum is undefined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Tours, LayoutScenarioTest,
                         ::testing::Combine(::testing::ValuesIn(SHAPES), ::testing::ValuesIn(TOURS)),
                         ParamName);

}  // namespace
