// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens.h"
#include "x11connection.h"
#include "x11platform.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <xcb/shm.h>

#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>

#include <cstdlib>
#include <memory>

namespace {

// Whether the root window's pixels are 32-bit words holding 0x00RRGGBB, which is what
// QImage::Format_RGB32 reads; other (rare) layouts go through the toolkit.
bool rootIsRgb32(xcb_connection_t* connection, const xcb_screen_t* screen)
{
    if (screen->root_depth != 24 && screen->root_depth != 32)
        return false;
    bool thirtyTwoBits = false;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
        if (f.data->depth == screen->root_depth)
            thirtyTwoBits = f.data->bits_per_pixel == 32;
    }
    if (!thirtyTwoBits || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id == screen->root_visual) {
                return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                       v.data->red_mask == 0xff0000 && v.data->green_mask == 0xff00 &&
                       v.data->blue_mask == 0xff;
            }
        }
    }
    return false;
}

// A shared memory segment the X server writes the screen into: attached by the server, marked
// for removal at once so that it cannot outlive a crash, detached when it goes.
class SharedSegment
{
public:
    SharedSegment(xcb_connection_t* connection, size_t size)
        : m_connection(connection)
    {
        const int id = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
        if (id < 0)
            return;
        void* address = shmat(id, nullptr, SHM_RDONLY);
        if (address != reinterpret_cast<void*>(-1)) {
            m_seg = xcb_generate_id(connection);
            xcb_generic_error_t* error = xcb_request_check(
                connection, xcb_shm_attach_checked(connection, m_seg, uint32_t(id), false));
            if (error) {
                // A server on another machine cannot see this memory.
                std::free(error);
                shmdt(address);
            } else {
                m_address = address;
            }
        }
        shmctl(id, IPC_RMID, nullptr);
    }
    ~SharedSegment()
    {
        if (!m_address)
            return;
        // Once the application shuts down the toolkit may already have closed the connection;
        // the server then lets go of the segment by itself.
        if (qGuiApp && !QCoreApplication::closingDown() &&
            X11Connection::connection() == m_connection) {
            xcb_shm_detach(m_connection, m_seg);
            xcb_flush(m_connection);
        }
        shmdt(m_address);
    }
    SharedSegment(const SharedSegment&) = delete;
    SharedSegment& operator=(const SharedSegment&) = delete;

    bool isValid() const { return m_address; }
    xcb_shm_seg_t id() const { return m_seg; }
    const uchar* data() const { return static_cast<const uchar*>(m_address); }

private:
    xcb_connection_t* m_connection;
    xcb_shm_seg_t m_seg = 0;
    void* m_address = nullptr;
};

void deleteSegment(void* segment)
{
    delete static_cast<SharedSegment*>(segment);
}

QPixmap grabShared(xcb_connection_t* connection, const QRect& area)
{
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(connection, &xcb_shm_id);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!shm || !shm->present || !screen || !rootIsRgb32(connection, screen))
        return QPixmap();

    const size_t stride = size_t(area.width()) * 4;
    const size_t size = stride * size_t(area.height());
    // One segment per capture, owned by the picture made from it: the screen's pixels stay in
    // memory exactly as long as the capture uses them.
    auto segment = std::make_unique<SharedSegment>(connection, size);
    if (!segment->isValid())
        return QPixmap();
    xcb_shm_get_image_reply_t* reply = xcb_shm_get_image_reply(
        connection,
        xcb_shm_get_image(connection, screen->root, int16_t(area.x()), int16_t(area.y()),
                          uint16_t(area.width()), uint16_t(area.height()), ~0u,
                          XCB_IMAGE_FORMAT_Z_PIXMAP, segment->id(), 0),
        nullptr);
    const bool complete = reply && reply->size == size;
    std::free(reply);
    if (!complete)
        return QPixmap();
#ifdef MADV_POPULATE_READ
    // The pages the server wrote are mapped here in one go, not one fault at a time as the
    // first paint reads them.
    madvise(const_cast<uchar*>(segment->data()), size, MADV_POPULATE_READ);
#endif

    // The picture reads the segment in place, with no copy of the frame. The memory is
    // read-only, so anything that paints on the picture gets a copy of its own first.
    const uchar* pixels = segment->data();
    QImage image(pixels, area.width(), area.height(), qsizetype(stride), QImage::Format_RGB32,
                 &deleteSegment, segment.get());
    if (image.isNull())
        return QPixmap();
    segment.release();
    return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
}

} // namespace

// At 3840x2160 the shared memory saves most of the time the toolkit's grab spends copying
// 33 MB through the X connection. Nothing of the grab is kept beyond the picture: its memory
// goes when the last copy of the picture goes.
void X11Platform::grabScreen(QScreen* screen, QObject* context, Ready ready)
{
    xcb_connection_t* connection = X11Connection::connection();
    if (connection && screen) {
        QPixmap grabbed = grabShared(connection, Screens::deviceGeometry(screen));
        if (!grabbed.isNull()) {
            grabbed.setDevicePixelRatio(screen->devicePixelRatio());
            ready({grabbed, QString(), false});
            return;
        }
    }
    // A server on another machine, or pixels in a layout of their own.
    Platform::grabScreen(screen, context, std::move(ready));
}
