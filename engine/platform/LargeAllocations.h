#pragma once

namespace engine {

/// Has blocks of a megabyte or more (decoded pictures, stretched copies, uploads) mapped on
/// their own, so freeing one gives its memory back to the system at once. Left alone, glibc
/// raises that threshold after the first such block is freed, and later pictures settle into
/// a heap that only grows. Call once, before the first picture is decoded; elsewhere it does
/// nothing.
void MapLargeAllocationsOnTheirOwn();

}  // namespace engine
