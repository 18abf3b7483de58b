#pragma once

#include <string_view>

#include "GavoCtrl/Engine.h"

/// A chat expression. Its picture is centred on the node's origin.
class CZunFaceIcon final : public Node {
public:
    static constexpr int kCount = 14;

    explicit CZunFaceIcon(int id) : id_(id) {}
    static CZunFaceIcon* create(int id, std::string_view picture);

    int Id() const { return id_; }
    /// A further picture over the first.
    void AddImg(std::string_view picture);

private:
    int id_;
};

/// Registers the expressions 1 to CZunFaceIcon::kCount, at start-up.
void RegAllIconAnima();

bool HasFaceIcon(int id);
/// Null for an id that is not registered.
CZunFaceIcon* CreateFaceIconAnima(int id);
