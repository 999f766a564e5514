// Takes pictures of an area of an X display as fast as the display gives them, for a number of seconds, and tells how
// often the area changed and how many of those changes came soon after the one before. The display carries out each
// request whole, so a picture that reached a window in one request is never seen in part: a change that follows
// another within a few milliseconds is the rest of a picture that came in pieces.
//
//     palq-frame-watch SECONDS X Y WIDTH HEIGHT [SOON_MS]     # SOON_MS is 4 unless given
//
// It prints one line: the pictures taken, the changes seen, and the changes that came within SOON_MS of the last,
// then the shortest gaps between changes in milliseconds. The pointer is drawn by the display outside the pictures
// that it hands out, so it may move over the area.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

[[noreturn]] void Fail(const char* why) {
    std::fprintf(stderr, "%s\n", why);
    std::exit(EXIT_FAILURE);
}

/// An image of the area in memory shared with the display, which each grab fills anew.
class SharedPicture {
public:
    SharedPicture(Display* display, int width, int height) : display(display) {
        const int screen = DefaultScreen(display);
        image = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen), ZPixmap,
                                nullptr, &segment, width, height);
        if (!image) {
            Fail("The display made no shared image");
        }
        const std::size_t bytes = static_cast<std::size_t>(image->bytes_per_line) * height;
        segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (segment.shmid < 0) {
            Fail("No shared memory for the image");
        }
        segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
        segment.readOnly = False;
        // Marked for removal at once, so that it goes with this program however it ends.
        shmctl(segment.shmid, IPC_RMID, nullptr);
        if (XShmAttach(display, &segment) == 0) {
            Fail("The display did not attach the shared memory");
        }
        size = bytes;
    }
    SharedPicture(const SharedPicture&) = delete;
    SharedPicture& operator=(const SharedPicture&) = delete;
    ~SharedPicture() {
        XShmDetach(display, &segment);
        XDestroyImage(image);
        shmdt(segment.shmaddr);
    }

    void Grab(int x, int y) {
        if (XShmGetImage(display, DefaultRootWindow(display), image, x, y, AllPlanes) == 0) {
            Fail("The display gave no picture of the area");
        }
    }
    const char* Bytes() const { return image->data; }
    std::size_t Size() const { return size; }

private:
    Display* display;
    XShmSegmentInfo segment{};
    XImage* image = nullptr;
    std::size_t size = 0;
};

} // namespace

int main(int argc, char** argv) {
    constexpr int kLeastArguments = 6;
    constexpr double kSoonUnlessGiven = 4;
    constexpr std::size_t kShortestShown = 8;
    if (argc < kLeastArguments) {
        Fail("Usage: palq-frame-watch SECONDS X Y WIDTH HEIGHT [SOON_MS]");
    }
    const double seconds = std::atof(argv[1]);
    const int x = std::atoi(argv[2]);
    const int y = std::atoi(argv[3]);
    const int width = std::atoi(argv[4]);
    const int height = std::atoi(argv[5]);
    const double soon = argc > kLeastArguments ? std::atof(argv[kLeastArguments]) : kSoonUnlessGiven;
    if (seconds <= 0 || width <= 0 || height <= 0) {
        Fail("The time and the area's size must be more than 0");
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display || XShmQueryExtension(display) == 0) {
        Fail("No display with shared memory");
    }

    long pictures = 0;
    long changes = 0;
    std::vector<double> gaps;
    {
        SharedPicture picture(display, width, height);
        picture.Grab(x, y);
        std::vector<char> last(picture.Bytes(), picture.Bytes() + picture.Size());
        const Clock::time_point end =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        Clock::time_point lastChange{};
        while (Clock::now() < end) {
            picture.Grab(x, y);
            const Clock::time_point at = Clock::now();
            ++pictures;
            if (std::memcmp(picture.Bytes(), last.data(), picture.Size()) == 0) {
                continue;
            }
            std::memcpy(last.data(), picture.Bytes(), picture.Size());
            if (changes++ > 0) {
                gaps.push_back(Milliseconds(at - lastChange).count());
            }
            lastChange = at;
        }
    }
    XCloseDisplay(display);

    const auto soonAfter = std::ranges::count_if(gaps, [&](double gap) { return gap < soon; });
    std::printf("pictures %ld (%.0f a second), changes %ld, within %.1f ms of the last %td; shortest gaps:", pictures,
                static_cast<double>(pictures) / seconds, changes, soon, soonAfter);
    std::ranges::sort(gaps);
    for (std::size_t index = 0; index < std::min(kShortestShown, gaps.size()); ++index) {
        std::printf(" %.1f", gaps[index]);
    }
    std::printf("\n");
    return EXIT_SUCCESS;
}
