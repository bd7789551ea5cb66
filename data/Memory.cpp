/*
 * Wraps global operator new and delete; never pair with malloc or free.
 */
#include "data/Memory.h"

#include <new>

void* AllocateBlock(std::size_t size) { return ::operator new(size); }

void FreeBlock(void* block) { ::operator delete(block); }
