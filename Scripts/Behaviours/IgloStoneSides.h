#pragma once
// The four rough sides of the igloo's snow block. A side's number is also the index of its
// blend shape on the block and picks the polishing tool's area.

enum class IgloStoneSides : int { Top = 0, Right = 1, Bot = 2, Left = 3 };
