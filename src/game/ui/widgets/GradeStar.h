#pragma once

#include "engine/ui/Image.h"
#include "game/core/OBJ.h"

namespace Kel {

/// A centred row of up to four stars: the piece <grade-star>. Ranks are the numbers of eRank.
class GradeStar : public OBJ {
public:
    void Set(int _rank, int _star);
    /// The stars of a class, where a single ornate one stands for several from the legendary rank on.
    void SetEx(int _rank, int _star);

private:
    void ShowStars(const Sprite& _sprite, int _count);

    Children<Image> m_Images{this, "Star"};
};

} // namespace Kel
