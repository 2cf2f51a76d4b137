#pragma once

// Qt's start-up leaves the upper halves of the AVX registers in use on some
// x86 processors; until they are cleared, every SSE instruction of ours pays a
// transition penalty (the phase curves ran fifteen times slower). Call once
// after the application object exists. Does nothing where AVX is absent.
void ClearUpperVectorState();
