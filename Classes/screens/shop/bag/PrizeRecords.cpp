/*
 * Draws a fixed table of five equal rows, with headings and samples both taken from one list of
 * columns.
 */
#include "screens/shop/bag/PrizeRecords.h"

#include "GavoCtrl/Fittings.h"
#include "screens/Screen.h"

namespace {

struct Column {
    std::string_view heading;
    std::string_view sample;
    float x;
};

// Shared by the heading and the reward buttons, so that they stay in one column.
constexpr float kStateX = 915;
constexpr Column kColumns[] = {{"时间", "2015-08-01", 215},
                               {"比赛名称", "大Gavo免费赛", 410},
                               {"名次", "第3名", 580},
                               {"奖品", "iPad一台", 735},
                               {"状态", "", kStateX}};
constexpr int kSampleRows = 5;

}  // namespace

bool CZunLyrExchange::init() {
    AddDialog("ImgTxt/imgTxtPrizeRecords.png");
    AddWell(this);
    for (const Column& column : kColumns) Add(PlainText(column.heading, 24, color::kSkyBlue)).At(column.x, 494).Z(5);
    for (int row = 0; row < kSampleRows; ++row) {
        // The rows stand at 421, 341, 261, 181 and 101; at 76 high they leave a gap of 4.
        const int y = 421 - 80 * row;
        Add(Picture("SmallImg/bkg_task_list.png")).At(568, y).Stretch({894, 76}).Z(3);
        for (const Column& column : kColumns) Add(PlainText(column.sample, 24)).At(column.x, y).Z(5);
        Add(Button("BtnImg/btnGetReword.png")).CenterAt(kStateX, y).Z(5);
    }
    return true;
}
