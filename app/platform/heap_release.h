#pragma once
// Hands the heap's free memory back to the system once the program has been quiet for a moment. The C
// library keeps freed blocks for reuse, so a page torn down, a dialog closed or a menu replaced leaves the
// process as large as its busiest moment; after such a change the free blocks are returned, so the program's
// resident size follows what it holds. Nothing happens where the C library has no such call.

namespace HeapRelease
{

// Asks for a release once nothing has asked for one for a short while: a burst of changes gives one release,
// after the pages have been torn down (deleteLater) and painted.
void soon();

// Pool threads (reading answers, decoding pictures) allocate from one shared arena rather than one each, so
// what they hand to the window's thread does not spread over many heaps. Called once, early.
void shareWorkerArena();

} // namespace HeapRelease
