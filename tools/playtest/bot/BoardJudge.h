#pragma once

#include <map>

#include "battle/blocks/BlockShape.h"
#include "units/data/CharacterModel.h"
#include "units/grid/Grid.h"

namespace Tarnwick::Brennova {

/// How an attentive player sizes up the board before a wave: each column wants somebody sturdy at its head and many
/// who can reach the enemies held there, and the more so the more is coming down it.
class BoardJudge {
public:
    /// Takes in the scene as it is now.
    BoardJudge();

    /// How much better the board would be with fighters of that type on those cells.
    float Gain(const std::string& type, const BlockShape& cells) const;

private:
    struct Post {
        Vec2i cell;
        AttackRangeType kind;
        float range;
        bool keepsToColumn;
        /// The share of its hit points that it has left.
        float health;

        Post(Vec2i at, CharacterModel& model);
        bool Reaches(Vec2i target) const;
    };

    static float HoldOn(int x, const std::vector<Post>& posts);
    float Worth(const std::vector<Post>& posts) const;

    const Grid& _board;
    std::vector<Post> _posts;
    /// For each column; together they make 1.
    std::vector<float> _threats;
    /// One of each type in the hand.
    std::map<std::string, Post> _recruits;
    float _worth = 0;
};

} // namespace Tarnwick::Brennova
