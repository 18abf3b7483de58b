#pragma once

#include "stage/PopupLayer.h"

class CZunCell;
class CZunView;
struct CZnTaskInI;

/// The tasks, each with a button that leads to it or claims its reward. No control leads to the screen at present.
class CZunLyrTask final : public PopupLayer {
public:
    static CZunLyrTask* create();

private:
    bool init() override;
    void OnClosed() override;
    void ShowGroup(int group);
    CZunCell* AddTaskToCell(const CZnTaskInI& task);
    void AddTaskButton(CZunCell* row, const CZnTaskInI& task);
    void OnClickQian(int taskId);

    CZunView* list_ = nullptr;
    Node* empty_hint_ = nullptr;
};
