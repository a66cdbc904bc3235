// The game's colours, as opaque 0xAARRGGBB values (a QRgb where the picture is a QImage): what
// the drawing code paints the board and the status strip with, and what the art generator
// draws the sprites and pictures in, so that they meet without a seam.
#pragma once

#include <cstdint>

#include "platform/screen.h"

// Fill colours.
constexpr uint32_t FillFrame = 0xFF8BDBE7;  // inside of the outer frame
constexpr uint32_t FillTeal = 0xFF1FBFA7;   // teal rail; Teal's active banner, score, bar
constexpr uint32_t FillGold = 0xFFCBC787;   // gold rail; Gold's active banner, score, bar
constexpr uint32_t FillIdle = platform::WindowBackground;  // top rail; idle looks
constexpr uint32_t FillStrip = 0xFFC0C0C0;                 // status strip; erasing in the dice well
constexpr uint32_t FillBand = 0xFFABABAB;   // band along the bottom of the board panel
constexpr uint32_t FillLine = 0xFFC7C7C7;   // one-pixel line above that band
constexpr uint32_t FillPanel = 0xFFE3E3E3;  // board panel

// Outline (pen) colours.
constexpr uint32_t PenTeal = 0xFF004343;   // teal rail, Teal's active outlines and text
constexpr uint32_t PenGold = 0xFF7B5F2B;   // gold rail, Gold's active outlines and text
constexpr uint32_t PenIdle = 0xFF808080;   // top rail, idle outlines and text
constexpr uint32_t PenFrame = 0xFF137BB7;  // outer frame
constexpr uint32_t PenPanel = 0xFF000000;  // board panel
