/*
 * Shows the update screen as soon as it is open, then goes on to the login screen and opens the
 * photo source panel over it.
 */
#include "platform/photo/PhotoPanel.h"
#include "tools/drive/Journeys.h"
#include "tools/drive/Tour.h"

namespace drive {
namespace {

const ScreenOpener kPhotoPanelOpener("CZnImgPicker", [] { CZnImgPicker::create(); });

const TourStop kPlatform("platform", [](Tour& tour) {
    tour.Await([&tour] { return tour.IsOpen(StageTag::Update); });
    tour.Show("update");
    ReachLogin(tour);
    CZnImgPicker::create();
    tour.Await(StageTag::PhotoSource);
    tour.Show("photo-source");
});

}  // namespace
}  // namespace drive
