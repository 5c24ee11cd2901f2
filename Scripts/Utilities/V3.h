#pragma once
// A triple of ints.

struct V3 {
    int a = 0;
    int b = 0;
    int c = 0;
};
