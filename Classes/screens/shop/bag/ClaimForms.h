#pragma once

#include <string>
#include <vector>

#include "GavoCtrl/Choice.h"
#include "config/records/ShopRecords.h"
#include "protocol/wire/ShopRequests.h"
#include "screens/shop/bag/DetailsForm.h"

/// Asks where a prize from the bag is to be sent. Every field has to be filled in.
class ClaimForm : public DetailsForm {
protected:
    using Answer = std::string CZnDrawArg::*;
    enum Child { kSubmit = 5 };

    explicit ClaimForm(int bagKey);

    /// All that every claim has: the title, the name, the phone number and the submit button.
    void AddBasics(float nameY, float phoneY);
    void Ask(Answer answer, const Field& field, float labelY, float fieldY, std::string_view tipWhenEmpty);
    CZnItmT Kind() const;
    void SetCarrier(std::string_view carrier) { claim_.carrier = carrier; }

private:
    struct Question {
        Answer answer;
        CZunEditor* editor;
        std::string_view tipWhenEmpty;
    };

    const CZnItmInI* Item() const;
    void OnClickOK();

    CZnDrawArg claim_;
    std::vector<Question> questions_;
};

/// For a prize that comes by post.
class CZunGetItemInfo final : public ClaimForm {
public:
    explicit CZunGetItemInfo(int bagKey) : ClaimForm(bagKey) {}
    /// A form that is open stays as it is.
    static CZunGetItemInfo* create(int bagKey);

private:
    bool init() override;
};

/// For phone credit, red packets and coin prizes.
class CZunGetLuckyItemInfo final : public ClaimForm {
public:
    explicit CZunGetLuckyItemInfo(int bagKey) : ClaimForm(bagKey) {}
    /// A form that is open stays as it is.
    static CZunGetLuckyItemInfo* create(int bagKey);

private:
    bool init() override;
    void AddCarriers(float rowY);
    CZunButton* AddCarrier(std::string_view label, std::string_view carrier, Point corner, bool clicks);

    Choice<CZunButton> carrier_;
};
