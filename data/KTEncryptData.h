// KTEncryptData.h -- an unsigned 32-bit number that never sits in memory as its plain value.
//
// The gold balance is kept in one of these so that a memory scanner looking for the number on screen
// finds nothing. The stored word is the bitwise complement of the value; arithmetic unscrambles into
// locals, computes modulo 2^32 and scrambles the result back. It is a value type: copying copies the
// stored word. It is not protection against anyone who reads this file.
#pragma once

#include <cstdint>

// Plain value to stored word, and back: one transformation under two names.
unsigned int encryptData(unsigned int value);
unsigned int decryptData(unsigned int word);

class KTEncryptData {
  public:
    KTEncryptData() : _word(encryptData(0u)) {}
    KTEncryptData(unsigned int value) : _word(encryptData(value)) {}

    unsigned int getValue() const { return decryptData(_word); }
    operator unsigned int() const { return getValue(); }

    KTEncryptData& operator+=(unsigned int amount);
    KTEncryptData& operator+=(const KTEncryptData& other);
    KTEncryptData& operator-=(unsigned int amount);
    KTEncryptData& operator-=(const KTEncryptData& other);
    // Plain int operands (literals, prices) take part as their unsigned 32-bit pattern, so that
    // `gold > 10000` means what it says instead of being ambiguous with the built-in comparison.
    KTEncryptData& operator+=(int amount) { return *this += static_cast<unsigned int>(amount); }
    KTEncryptData& operator-=(int amount) { return *this -= static_cast<unsigned int>(amount); }

  private:
    std::uint32_t _word;
};

KTEncryptData operator+(const KTEncryptData& a, const KTEncryptData& b);
KTEncryptData operator+(const KTEncryptData& a, unsigned int b);
KTEncryptData operator-(const KTEncryptData& a, const KTEncryptData& b);
KTEncryptData operator-(const KTEncryptData& a, unsigned int b);

bool operator>(const KTEncryptData& a, unsigned int b);
bool operator<(const KTEncryptData& a, unsigned int b);
bool operator==(const KTEncryptData& a, unsigned int b);
// With the plain number on the left, and between two holders: the same unsigned comparison of values.
bool operator>(unsigned int a, const KTEncryptData& b);
bool operator<(unsigned int a, const KTEncryptData& b);
bool operator==(unsigned int a, const KTEncryptData& b);
bool operator>(const KTEncryptData& a, const KTEncryptData& b);
bool operator<(const KTEncryptData& a, const KTEncryptData& b);
bool operator==(const KTEncryptData& a, const KTEncryptData& b);

inline KTEncryptData operator+(const KTEncryptData& a, int b) {
    return a + static_cast<unsigned int>(b);
}
inline KTEncryptData operator-(const KTEncryptData& a, int b) {
    return a - static_cast<unsigned int>(b);
}
inline bool operator>(const KTEncryptData& a, int b) {
    return a > static_cast<unsigned int>(b);
}
inline bool operator<(const KTEncryptData& a, int b) {
    return a < static_cast<unsigned int>(b);
}
inline bool operator==(const KTEncryptData& a, int b) {
    return a == static_cast<unsigned int>(b);
}
