/*
 * Does arithmetic and comparison on numbers held as their bitwise complement. The compound
 * operators decode the word, compute and store the result encoded; the binary ones copy the left
 * operand and apply the compound form to the copy, leaving both operands unchanged. Comparisons go
 * through getValue().
 */
#include "data/KTEncryptData.h"

unsigned int encryptData(unsigned int value) {
    return ~value;
}

unsigned int decryptData(unsigned int word) {
    return ~word;
}

KTEncryptData& KTEncryptData::operator+=(unsigned int amount) {
    _word = encryptData(decryptData(_word) + amount);
    return *this;
}

// The other operand is read out as a plain number before this word changes, so adding an object to
// itself doubles it.
KTEncryptData& KTEncryptData::operator+=(const KTEncryptData& other) {
    return *this += other.getValue();
}

// Wraps below zero: 3 minus 5 leaves 4294967294, so a caller that needs a floor compares first.
KTEncryptData& KTEncryptData::operator-=(unsigned int amount) {
    _word = encryptData(decryptData(_word) - amount);
    return *this;
}

KTEncryptData& KTEncryptData::operator-=(const KTEncryptData& other) {
    return *this -= other.getValue();
}

KTEncryptData operator+(const KTEncryptData& a, const KTEncryptData& b) {
    KTEncryptData sum = a;
    sum += b;
    return sum;
}

KTEncryptData operator+(const KTEncryptData& a, unsigned int b) {
    KTEncryptData sum = a;
    sum += b;
    return sum;
}

KTEncryptData operator-(const KTEncryptData& a, const KTEncryptData& b) {
    KTEncryptData difference = a;
    difference -= b;
    return difference;
}

KTEncryptData operator-(const KTEncryptData& a, unsigned int b) {
    KTEncryptData difference = a;
    difference -= b;
    return difference;
}

// Values must be decoded before ordering, since the complement reverses it: 1 is stored as
// 0xFFFFFFFE, above the 0xFFFFFFFD of 2.
bool operator>(const KTEncryptData& a, unsigned int b) {
    return a.getValue() > b;
}
bool operator<(const KTEncryptData& a, unsigned int b) {
    return a.getValue() < b;
}
bool operator==(const KTEncryptData& a, unsigned int b) {
    return a.getValue() == b;
}
bool operator>(unsigned int a, const KTEncryptData& b) {
    return a > b.getValue();
}
bool operator<(unsigned int a, const KTEncryptData& b) {
    return a < b.getValue();
}
bool operator==(unsigned int a, const KTEncryptData& b) {
    return a == b.getValue();
}
bool operator>(const KTEncryptData& a, const KTEncryptData& b) {
    return a.getValue() > b.getValue();
}
bool operator<(const KTEncryptData& a, const KTEncryptData& b) {
    return a.getValue() < b.getValue();
}
bool operator==(const KTEncryptData& a, const KTEncryptData& b) {
    return a.getValue() == b.getValue();
}
