/*
 * Decides whether 32 bytes are a usable Ed25519 public key using OpenSSL big numbers. A Curve
 * builds the field prime p and the constant d, decodes the point following RFC 8032 (refusing
 * non-canonical or off-curve encodings), and doubles points with the affine formulas. isUsable
 * decodes, doubles three times to multiply by the cofactor 8, and refuses a key that lands on the
 * neutral point (0, 1).
 */
#include "crypto/Ed25519Key.h"

#include <openssl/bn.h>

#include <algorithm>
#include <memory>

namespace orv::crypto {

namespace {

using Number = std::unique_ptr<BIGNUM, decltype(&BN_free)>;

// Owns a fresh BIGNUM and frees it on scope exit; a failed allocation gives a null owner, which
// isUsable checks.
Number number()
{
    return Number(BN_new(), BN_free);
}

// Affine arithmetic on -x^2 + y^2 = 1 + d x^2 y^2 over GF(2^255 - 19). The addition law is
// complete on this curve (d is not a square), so no denominator is ever zero.
class Curve {
public:
    Curve()
    {
        // A new BIGNUM is zero, so setting bit 255 gives 2^255, and subtracting 19 gives p.
        BN_set_bit(_p.get(), 255);
        BN_sub_word(_p.get(), 19);
        // d = -121665 / 121666
        Number numerator = number();
        Number denominator = number();
        BN_set_word(numerator.get(), 121665);
        // The negation is taken as p - 121665 so the numerator stays in the range 0 to p-1.
        BN_sub(numerator.get(), _p.get(), numerator.get());
        BN_set_word(denominator.get(), 121666);
        BN_mod_inverse(denominator.get(), denominator.get(), _p.get(), _context.get());
        BN_mod_mul(_d.get(), numerator.get(), denominator.get(), _p.get(), _context.get());
    }

    bool valid() const { return _context && _p && _d; }
    const BIGNUM *p() const { return _p.get(); }

    // Decodes an encoded point (RFC 8032, 5.1.3); false for a non-canonical or off-curve encoding.
    bool decode(const uint8_t *encoded, BIGNUM *x, BIGNUM *y)
    {
        uint8_t bigEndian[32];
        std::reverse_copy(encoded, encoded + 32, bigEndian);
        const bool sign = bigEndian[0] & 0x80;
        bigEndian[0] &= 0x7f;
        // A y of p or more would be a second spelling of a smaller value, so it is refused as
        // non-canonical.
        if (!BN_bin2bn(bigEndian, 32, y) || BN_cmp(y, _p.get()) >= 0)
            return false;
        Number ySquared = number(), u = number(), v = number(), xSquared = number(), exponent = number(),
               check = number();
        // From the curve equation, y^2 - 1 = x^2 (1 + d y^2), so x^2 = (y^2 - 1) / (d y^2 + 1);
        // the divisor cannot be zero because -1/d is not a square.
        BN_mod_sqr(ySquared.get(), y, _p.get(), _context.get());
        BN_mod_sub(u.get(), ySquared.get(), BN_value_one(), _p.get(), _context.get());
        BN_mod_mul(v.get(), _d.get(), ySquared.get(), _p.get(), _context.get());
        BN_mod_add(v.get(), v.get(), BN_value_one(), _p.get(), _context.get());
        BN_mod_inverse(v.get(), v.get(), _p.get(), _context.get());
        BN_mod_mul(xSquared.get(), u.get(), v.get(), _p.get(), _context.get());
        // p = 5 (mod 8): a square root is xSquared^((p+3)/8), possibly times sqrt(-1).
        BN_copy(exponent.get(), _p.get());
        BN_add_word(exponent.get(), 3);
        // Since p = 5 (mod 8), p + 3 is divisible by 8 and the shift gives (p + 3) / 8 exactly.
        BN_rshift(exponent.get(), exponent.get(), 3);
        BN_mod_exp(x, xSquared.get(), exponent.get(), _p.get(), _context.get());
        BN_mod_sqr(check.get(), x, _p.get(), _context.get());
        // The candidate squares to xSquared or to -xSquared; in the second case multiplying by
        // sqrt(-1) fixes it, and if neither holds xSquared has no root and the point is off the
        // curve.
        if (BN_cmp(check.get(), xSquared.get()) != 0) {
            Number rootOfMinusOne = number(), two = number();
            BN_copy(exponent.get(), _p.get());
            BN_sub_word(exponent.get(), 1);
            BN_rshift(exponent.get(), exponent.get(), 2);
            BN_set_word(two.get(), 2);
            // 2^((p-1)/4) is a square root of -1 mod p because 2 is not a square mod p.
            BN_mod_exp(rootOfMinusOne.get(), two.get(), exponent.get(), _p.get(), _context.get());
            BN_mod_mul(x, x, rootOfMinusOne.get(), _p.get(), _context.get());
            BN_mod_sqr(check.get(), x, _p.get(), _context.get());
            if (BN_cmp(check.get(), xSquared.get()) != 0)
                return false;
        }
        // Zero has no negative, so a set sign bit with x = 0 is a second encoding of the same
        // point.
        if (BN_is_zero(x) && sign)
            return false;
        // The sign bit picks the odd root; p is odd, so p - x has the other parity.
        if (bool(BN_is_odd(x)) != sign)
            BN_sub(x, _p.get(), x);
        return true;
    }

    void doublePoint(BIGNUM *x, BIGNUM *y)
    {
        Number xy = number(), xx = number(), yy = number(), dxxyy = number(), numerator = number(),
               denominator = number();
        BN_mod_mul(xy.get(), x, y, _p.get(), _context.get());
        BN_mod_sqr(xx.get(), x, _p.get(), _context.get());
        BN_mod_sqr(yy.get(), y, _p.get(), _context.get());
        BN_mod_mul(dxxyy.get(), xx.get(), yy.get(), _p.get(), _context.get());
        BN_mod_mul(dxxyy.get(), dxxyy.get(), _d.get(), _p.get(), _context.get());
        // x' = 2xy / (1 + d x^2 y^2)
        BN_mod_add(numerator.get(), xy.get(), xy.get(), _p.get(), _context.get());
        BN_mod_add(denominator.get(), BN_value_one(), dxxyy.get(), _p.get(), _context.get());
        BN_mod_inverse(denominator.get(), denominator.get(), _p.get(), _context.get());
        // y' = (y^2 + x^2) / (1 - d x^2 y^2)
        Number yNumerator = number(), yDenominator = number();
        BN_mod_add(yNumerator.get(), yy.get(), xx.get(), _p.get(), _context.get());
        BN_mod_sub(yDenominator.get(), BN_value_one(), dxxyy.get(), _p.get(), _context.get());
        BN_mod_inverse(yDenominator.get(), yDenominator.get(), _p.get(), _context.get());
        // x and y are overwritten only after every term has been computed from the saved products,
        // because they are both inputs and outputs.
        BN_mod_mul(x, numerator.get(), denominator.get(), _p.get(), _context.get());
        BN_mod_mul(y, yNumerator.get(), yDenominator.get(), _p.get(), _context.get());
    }

private:
    std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> _context{BN_CTX_new(), BN_CTX_free};
    Number _p = number();
    Number _d = number();
};

} // namespace

bool Ed25519Key::isUsable(const uint8_t *key)
{
    // Each call builds its own Curve and numbers, so calls share no state.
    Curve curve;
    Number x = number();
    Number y = number();
    if (!curve.valid() || !x || !y || !curve.decode(key, x.get(), y.get()))
        return false;
    // The cofactor is 8: a point of small order becomes the neutral point (0, 1).
    for (int i = 0; i < 3; ++i)
        curve.doublePoint(x.get(), y.get());
    // A key encoding y = 1 decodes to (0, 1) itself, stays there through the doublings and is
    // refused here.
    return !(BN_is_zero(x.get()) && BN_is_one(y.get()));
}

} // namespace orv::crypto
