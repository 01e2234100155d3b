#pragma once

#include <QByteArray>
#include <QString>

// Bitcoin-style addresses that wallets accept: Base58Check of a version byte
// (0x00 for a key-hash address beginning with "1", 0x05 for a script-hash
// address beginning with "3"), a random 20-byte hash and the first four
// bytes of its double SHA-256.
class BitcoinAddress
{
public:
    // The lengths valid addresses can have: a script-hash address always has
    // 34 characters, a key-hash one 26 to 34 (the fewer, the more leading
    // zero bytes its hash needs).
    static constexpr int Shortest = 26;
    static constexpr int Longest = 34;

    // A valid address of `length` characters, drawn uniformly among the
    // addresses of that length; a length outside Shortest..Longest counts as
    // the nearer bound.
    static QString Create(int length);
    // A valid address drawn uniformly among those of `shortest` to `longest`
    // characters (bounds as above): most of them have 34 characters, as most
    // addresses in use do; the shorter ones need many leading "1"s.
    static QString Create(int shortest, int longest);

    // Base58Check: version, payload and the 4-byte checksum in Base58.
    static QString Base58Check(char version, const QByteArray &payload);
    // The Bitcoin Base58 text of the bytes: one "1" per leading zero byte.
    static QString Base58(const QByteArray &bytes);
    // SHA-256 of SHA-256 of the data (32 bytes).
    static QByteArray DoubleSha256(const QByteArray &data);
};
