// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A model that reaches up into the widgets: what the layer check must refuse.
#pragma once

#include "gui/window.h"
