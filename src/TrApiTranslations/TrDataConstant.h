#pragma once

// A namespace-like holder without constants; nothing creates one.
class TrDataConstant {
public:
    TrDataConstant() = default;
};
