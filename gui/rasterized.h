// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace zorvan::rasterized {

// A picture drawn at build time: premultiplied ARGB pixels, row by row.
struct Picture
{
    int width;
    int height;
    bool opaque; // every pixel fully covered: painted without blending
    const std::uint32_t *pixels;
};

extern const Picture icon;         // 16 x 16
extern const Picture boy;          // 140 x 181
extern const Picture title;        // 250 x 184
extern const Picture titleEnglish; // 250 x 184, "Let’s learn to count!"

} // namespace zorvan::rasterized
