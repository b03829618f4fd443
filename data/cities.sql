-- The city database, from cities.tsv. Run by the sqlite3 shell in this folder.

.mode tabs
.import --schema temp cities.tsv places

CREATE TABLE DATA (
  city   TEXT NOT NULL,
  jingdu REAL,  -- degrees east
  weidu  REAL   -- degrees north
);
INSERT INTO DATA SELECT city, longitude, latitude FROM temp.places;
CREATE INDEX by_city ON DATA (city);
