#pragma once

#include <array>

#include "world/ids/joined.hpp"

// The events that the code of the events acts on once they are open: the ones with an effect of
// their own and the ones whose answers have handlers. The event tables live above the world; the
// content check walks these lists instead, and a test of the events holds them against the tables.
namespace game::ids {

namespace handled {
// Every event with an effect of its own when it is shown, ascending. (Made by to_array: a braced
// list this long is more than a compiler may deduce an array from.)
inline constexpr auto effects = std::to_array<int>({
    0, 2, 3, 5, 7, 8, 9, 13, 14, 15, 16, 17, 30, 32, 33, 34, 37, 38, 41, 42, 44, 45, 46, 47, 48, 50, 51, 52, 53,
    55, 56, 57, 58, 59, 60, 61, 62, 63, 65, 66, 68, 70, 71, 72, 75, 76, 77, 78, 81, 83, 84, 85, 86, 87, 89, 90,
    91, 93, 94, 97, 99, 100, 101, 102, 103, 105, 111, 112, 114, 115, 116, 117, 118, 119, 120, 122, 124, 126,
    130, 132, 133, 134, 136, 137, 141, 142, 144, 149, 150, 151, 152, 155, 157, 158, 159, 161, 162, 163, 164,
    165, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 179, 180, 181, 182, 184, 186, 187, 189, 191, 192,
    193, 194, 196, 197, 198, 201, 202, 203, 204, 205, 206, 207, 209, 210, 212, 214, 215, 216, 218, 219, 221,
    222, 223, 225, 226, 227, 228, 229, 230, 231, 233, 236, 237, 238, 239, 240, 257, 260, 261, 262, 264, 265,
    266, 267, 270, 271, 273, 274, 276, 277, 279, 282, 283, 286, 287, 288, 290, 291, 293, 296, 298, 299, 300,
    301, 303, 304, 305, 306, 307, 308, 309, 310, 311, 314, 316, 317, 318, 319, 320, 321, 322, 326, 327, 328,
    329, 330, 331, 332, 333, 334, 335, 336, 337, 338, 339, 340, 341, 342, 345, 346, 356, 357, 358, 359, 360,
    363, 364, 365, 367, 370, 371, 372, 374, 379, 380, 381, 382, 383, 386, 390, 391, 393, 394, 395, 396, 397,
    398, 400, 401, 402, 403, 404, 405, 406, 408, 413, 414, 415, 416, 417, 419, 422, 424, 426, 427, 428, 430,
    431, 435, 436, 437, 438, 439, 440, 442, 443, 444, 445, 447, 448, 449, 450, 451, 452, 453, 454, 455, 456,
    457, 458, 459, 460, 461, 462, 463, 464, 465, 468, 469, 470, 472, 473, 474, 475, 476, 478, 479, 480, 482,
    483, 484, 485, 486, 487, 488, 489, 490, 491, 492, 493, 494, 495, 496, 501, 502, 503, 504, 505, 508, 509,
    510, 514, 517, 518, 520, 523, 526, 528, 529, 530, 531, 532, 533, 535, 536, 537, 541, 543, 544, 545, 547,
    548, 549, 550, 552, 553, 554, 555, 556, 557, 559, 560, 562, 573, 574, 575, 577, 579, 580, 581, 582, 583,
    584, 585, 586, 587, 590, 591, 592, 593, 594, 596, 598, 600, 601});
// Every event whose answers have handlers, ascending.
inline constexpr std::array answer_handlers = {
    55, 167, 231, 232, 233, 261, 264, 399, 408, 412, 426, 436, 449, 458, 468, 479, 497, 508, 535, 536, 544, 558,
    574, 578, 586, 601};
}  // namespace handled

// Every event above, which the content check finds among the events.
inline constexpr auto all_handled_events = detail::joined(handled::effects, handled::answer_handlers);

}  // namespace game::ids
