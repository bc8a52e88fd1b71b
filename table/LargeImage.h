#pragma once

#include <QImage>

namespace velmoran {

// A picture of a megabyte or more on memory of its own: mapped so that the
// system fills it two megabytes at a time instead of page by page, and
// given back to the system the moment the last copy of the picture goes.
// Smaller pictures, or any when such memory cannot be had, are ordinary
// QImages. The contents start undefined, as a new QImage's do.
QImage largeImage(QSize size, QImage::Format format);

// Gives the memory freed by the program back to the system where the
// allocator kept it for reuse: Qt's own large pictures, such as the
// window's backing store, are freed into the allocator's pool, which keeps
// what a larger window used. Walks the whole pool: once a resize has ended,
// not at every step of it.
void giveBackFreedMemory();

}  // namespace velmoran
