#pragma once

#include <gtest/gtest.h>

// The kinds of store that a test runs on in turn.
enum class Kind { sqlite, postgres };

inline void PrintTo(Kind kind, std::ostream* out) {
    *out << (kind == Kind::sqlite ? "SQLite" : "PostgreSQL");
}

inline std::string KindName(const testing::TestParamInfo<Kind>& kind) {
    return testing::PrintToString(kind.param);
}
