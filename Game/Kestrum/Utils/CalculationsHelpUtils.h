#pragma once

namespace Kestrum {

/// The proportion and per-level bonus formulas of the tuning values.
class CalculationsHelpUtils {
public:
    /// y1 / y2 × x2, the division first; y2 = 0 logs "Деление на 0" and still divides.
    static float CalculateProp(float x2, float y1, float y2);
    /// value plus pbf percent of it for every level above the first.
    static float CalculcatePBF(float value, float pbf, int level);
};

} // namespace Kestrum
