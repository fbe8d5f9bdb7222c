#pragma once
// Fuzz entry for the kit's reply readers: any bytes as a backend reply. Never crashes, never throws.
#include <cstddef>
#include <cstdint>

int FuzzReplyReaders(const uint8_t* data, size_t size);
