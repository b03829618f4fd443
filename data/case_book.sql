-- The empty case book that an installation starts with.

PRAGMA application_id = 0x43594342;  -- "CYCB"

-- The birth time is five numbers in the case's own calendar, since a lunar date need not be a
-- Gregorian one.
CREATE TABLE cases (
  id        INTEGER PRIMARY KEY AUTOINCREMENT,  -- never reused
  name      TEXT    NOT NULL,
  sex       TEXT    NOT NULL,                   -- 男 or 女
  year      INTEGER NOT NULL,
  month     INTEGER NOT NULL,
  day       INTEGER NOT NULL,
  hour      INTEGER NOT NULL,
  minute    INTEGER NOT NULL,
  calendar  TEXT    NOT NULL,                   -- 公历 or 农历
  leap_mark TEXT    NOT NULL                    -- 闰月 or empty
);
