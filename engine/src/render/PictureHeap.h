// How the heap that holds decoded pictures, frames and their copies is set up. glibc's allocator is
// tuned once (a fixed mmap threshold above a frame's size, room kept at the heap's top), and the heap's
// grown part is advised to use transparent huge pages: a headless run with shots touches some 90 MB of
// fresh memory, and with 4 KiB pages takes a page fault every 4 KiB of it, where a 2 MiB page takes
// one. The kernel gives huge pages only to memory asked for them (transparent_hugepage "madvise", the
// usual setting), and the heap grows in pieces that are not; each piece is advised as it appears, and
// the room at the top means the next pictures land in advised memory.
#pragma once

namespace bc {

/// Tunes the allocator on the first call; on each call advises the part of the main heap grown since the
/// last one to use huge pages. Cheap when the heap has not grown; does nothing where the allocator or the
/// kernel does not allow it.
void preparePictureHeap();

}  // namespace bc
