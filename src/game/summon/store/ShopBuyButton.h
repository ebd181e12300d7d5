#pragma once

#include "engine/ui/Button.h"
#include "game/ui/widgets/GoodsCounter.h"

namespace Kel {

/// A product's price, or "sold out": the piece <buy-button>.
class ShopBuyButton : public OBJ {
public:
    void Set(int _id);

private:
    Child<Button> m_Button{this, "."};
    Child<Node> m_videoObj{this, "Video"};
    Child<Text> m_TextPrice{this, "Money"};
    Child<GoodsCounter> m_GoodsCounterPrice{this, "Goods"};
};

} // namespace Kel
