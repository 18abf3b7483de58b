#pragma once

#include <initializer_list>
#include <string_view>

#include "GavoCtrl/Cell.h"
#include "GavoCtrl/GavoLayer.h"
#include "GavoCtrl/scroll/View.h"

/// What the detail screen's four lists share: a band of column captions, and rows below it.
class ListPanel : public CZunLayer {
protected:
    struct Column {
        std::string_view caption;
        float x;
    };

    explicit ListPanel(std::initializer_list<Column> columns);

    /// Starts over with an empty list, and without the message.
    void ResetList(Point corner = {3, 6}, float height = 352);
    CZunCell* AddRow();
    /// Lays the rows out; when there are none, shows the message, centred at `at`, instead.
    void ShowRows(std::string_view emptyMessage = {}, Point at = {}, int z = 0);
    CZunView* List() const { return child<CZunView>(kList); }

    /// A row's place: a medal for the first three, else the number.
    static void AddPlace(CZunCell* row, int place);
    /// `foot` is the middle of its lower edge. False, adding nothing, for a place that has no medal.
    static bool AddMedal(Node* parent, int place, Point foot);

private:
    enum Child { kList = 10000, kEmptyMessage };
};
