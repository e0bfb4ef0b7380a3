/*
 * Both functions build a key and leave the lookup, with its fallback to English, to
 * `TextLocaliserUI`.
 */
#include "frontend/text/card_names.h"

#include "frontend/text/text_localiser_ui.h"
#include "platform/enum_names.h"
#include "platform/text_format.h"

std::string TreeName(const ItemData& tree) {
    return TextLocaliserUI::TranslateDynamically(Text(NameOf(tree.treecode), "Name_id"));
}

std::string AttackName(std::string_view attackType) {
    return TextLocaliserUI::TranslateDynamically(Text("attack", attackType, "_id"));
}
