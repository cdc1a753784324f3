// Arithmetic on numbers that come from outside the module: a server's packet, an engine
// record, a game-data file. Such a number may be anything its field can hold, so every
// formula the windows share over them lives here once, wide enough or held to its range:
//   - a gauge's fill from a value and a maximum (or a span), and its percentage text;
//   - a sum of counts, held to the field it is kept in;
//   - a map coordinate from a world position, and a float made a whole pixel.
// A zero or negative maximum (or an empty span) always means "nothing to show".
#pragma once

#include "Core.h"

// ---- Gauges ---------------------------------------------------------------------------------

// A gauge that may run past its frame (the window's clip cuts it) is held to this many pixels,
// beyond any screen.
enum : INT { ZGAUGE_PAST_FRAME_LIMIT = 1 << 16 };

// The filled part of a gauge Width pixels long that shows Value of Max: Value * Width / Max
// by integer division, computed wide enough for any two 64-bit numbers. 0 when Max, Value or
// Width is 0 or less; never more than Limit (a gauge that shows "over full" passes a Limit
// above Width, to tell a fill past the end from a full one).
INT ZGaugeFill(SQWORD Value, SQWORD Max, INT Width, INT Limit);
inline INT ZGaugeFill(SQWORD Value, SQWORD Max, INT Width) { return ZGaugeFill(Value, Max, Width, Width); }

// The same over a span: (Value - Start) of (End - Start), as an experience gauge shows the
// way from a level's start to the next. An empty or reversed span fills nothing.
INT ZGaugeSpanFill(SQWORD Value, SQWORD Start, SQWORD End, INT Width, INT Limit);

// (Value - Start) * 100 / (End - Start) for a percentage text, unclamped (a server may send a
// value past its maximum, and the text shows it); 0 for an empty or reversed span.
DOUBLE ZGaugePercent(SQWORD Value, SQWORD Start, SQWORD End);
inline DOUBLE ZGaugePercent(SQWORD Value, SQWORD Max) { return ZGaugePercent(Value, 0, Max); }

// ---- Sums of counts -------------------------------------------------------------------------

// Sum + Add held to the range of a 32-bit count: what a window keeps in an INT field.
INT ZAddCount(INT Sum, SQWORD Add);
// Sum + Add held to the 64-bit range.
SQWORD ZAddCount64(SQWORD Sum, SQWORD Add);
// A 64-bit number held to the 32-bit range.
INT ZHoldToInt(SQWORD Value);

// ---- Coordinates ----------------------------------------------------------------------------

// Map coordinates are held to +-ZMAP_COORD_LIMIT: far beyond any map picture, and small enough
// that a scroll offset or a cell size added to one cannot leave the 32-bit range.
enum : INT { ZMAP_COORD_LIMIT = 1 << 24 };

// A float as a whole pixel (truncated toward zero, as a cast does), held to the 32-bit range;
// NaN gives 0.
INT ZFloatToInt(DOUBLE Value);

// The map pixel of a world coordinate: (World - Origin) * Scale in single precision as the
// maps are drawn, truncated, held to +-ZMAP_COORD_LIMIT.
INT ZMapCoord(INT World, INT Origin, FLOAT Scale);
