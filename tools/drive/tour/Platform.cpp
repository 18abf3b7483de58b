/*
 * Opens the photo source panel directly, with no login first, and registers it for opening by
 * name.
 */
#include "platform/photo/PhotoPanel.h"
#include "tools/drive/Tour.h"

namespace drive {
namespace {

const ScreenOpener kPhotoPanelOpener("CZnImgPicker", [] { CZnImgPicker::create(); });

const TourStop kPhoto("photo", [](Tour& tour) {
    CZnImgPicker::create();
    tour.Await(StageTag::PhotoSource);
    tour.Show("source");
});

}  // namespace
}  // namespace drive
