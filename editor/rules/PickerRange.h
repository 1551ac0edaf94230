#pragma once

/// The picker's full intensity, and so the highest component of a preset or a random colour.
inline constexpr int pickerMaximum = 250;
