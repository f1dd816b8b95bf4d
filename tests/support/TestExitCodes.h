// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exit code by which a test executable tells ctest it skipped itself (SKIP_RETURN_CODE).
inline constexpr int skippedExitCode = 77;
