#pragma once

#include <string>

/// The comparison of `expect` and `until`: both sides are JSON texts. Numbers compare as 32-bit floats,
/// so a float member printed in short form equals the literal written in a script. Strings, booleans,
/// null, arrays and objects support == and != only.
class PlayCompare {
public:
    enum class Op {
        Equal,
        NotEqual,
        Less,
        LessEqual,
        Greater,
        GreaterEqual
    };

    /// Reads "==", "!=", "<", "<=", ">" or ">="; throws std::invalid_argument for anything else.
    static Op ParseOp(const std::string& text);
    /// True when `actual OP expected` holds. Throws std::invalid_argument when either side is not JSON
    /// or an ordering is asked of values that are not both numbers.
    static bool Holds(const std::string& actualJson, Op op, const std::string& expectedJson);
};
