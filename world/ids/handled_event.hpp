#pragma once

#include <array>

#include "world/ids/joined.hpp"

// The events that the code of the events acts on once they are open: the ones with an effect of
// their own and the ones whose answers have handlers. The event tables live above the world; the
// content check walks these lists instead, and a test of the events holds them against the tables.
namespace game::ids {

namespace handled {
// Every event with an effect of its own when it is shown, ascending.
inline constexpr std::array effects = {
    0, 2, 3, 5, 7, 8, 9, 13, 14, 15, 16, 17, 30, 32, 33, 34, 37, 38, 41, 42, 47, 48, 50, 51, 52, 53, 56, 57, 58,
    59, 60, 62, 63, 66, 68, 70, 71, 72, 75, 76, 77, 78, 83, 84, 85, 86, 87, 89, 90, 91, 93, 94, 97, 99, 100,
    101, 103, 105, 111, 112, 114, 115, 116, 117, 118, 119, 120, 122, 124, 126, 130, 132, 133, 134, 136, 137,
    141, 142, 144, 149, 150, 151, 152, 157, 158, 175, 176, 179, 181, 182, 184, 186, 187, 189, 191, 192, 193,
    194, 196, 228, 230, 236, 237, 238, 239, 240, 260, 262, 266, 267, 270, 271, 273, 274, 276, 277, 279, 282,
    283, 286, 287, 288, 290, 291, 298, 299, 300, 301, 303, 304, 305, 306, 307, 310, 322, 345, 356, 357, 358,
    359, 360, 363, 364, 365, 367, 380, 390, 391, 393, 394, 395, 396, 415, 416, 417, 419, 422, 424, 431, 453,
    454, 455, 456, 457, 460, 464, 465, 468, 469, 470, 478, 479, 480, 482, 483, 484, 485, 486, 487, 488, 493,
    501, 504, 505, 508, 509, 514, 517, 518, 520, 523, 526, 528, 529, 530, 531, 532, 535, 536, 537, 541, 549,
    550, 559, 562, 573, 574, 575, 582, 583, 584, 585, 590, 591, 596, 598, 600, 601};
// Every event whose answers have handlers, ascending.
inline constexpr std::array answer_handlers = {
    55, 167, 231, 232, 233, 261, 264, 399, 408, 412, 426, 436, 449, 458, 468, 479, 497, 508, 535, 536, 544, 558,
    574, 578, 586, 601};
}  // namespace handled

// Every event above, which the content check finds among the events.
inline constexpr auto all_handled_events = detail::joined(handled::effects, handled::answer_handlers);

}  // namespace game::ids
