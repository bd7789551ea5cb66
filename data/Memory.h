#pragma once

#include <cstddef>

// A new, uninitialised block from the heap. It never returns null: callers do not test,
// so a failed allocation throws std::bad_alloc instead.
void* AllocateBlock(std::size_t size);

// Releases a block from AllocateBlock; null is allowed.
void FreeBlock(void* block);

// Frees the block the pointer holds, if any, and always leaves the pointer null,
// so a second call does nothing.
template <class T>
void FreeAndClear(T*& block) {
    FreeBlock(const_cast<void*>(static_cast<const void*>(block)));
    block = nullptr;
}
