#pragma once
// The picture tests' fixtures (tests/fixtures/pictures, made by make_fixtures.sh): the bytes of
// a file, the reference pictures the tools were given, and a pixel-by-pixel comparison.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/surface/raster_image.h"

namespace tabulon {

std::string PictureFixturePath(const std::string& name);
std::vector<uint8_t> ReadPictureFixture(const std::string& name);
// The names of all files in the fixture folder.
std::vector<std::string> PictureFixtureNames();

// A netpbm picture (binary PBM, PGM, PPM, or PAM with 1 to 4 channels) as ARGB. Samples of a
// maxval below 255 are scaled to 0..255 to the nearest level; a set PBM bit is black.
TRasterImage ReadNetpbmFixture(const std::string& name);

// Success when both pictures have the same size and pixels; otherwise names the first pixel
// that differs and how many do.
testing::AssertionResult SamePicture(const TRasterImage& actual, const TRasterImage& expected);

} // namespace tabulon
