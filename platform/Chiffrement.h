#pragma once
// AES-128 cipher objects. A key is made from 16 bytes, from the MD5 digest
// of a text's UTF-8 bytes, or at random; its vector persists between calls,
// final runs (ChiffrerVers, TryDechiffrerVers) ending the chain and block
// runs (ChiffrerBlocs, DechiffrerBlocs) carrying it on.
//
//   Ref<IChiffreur> c = TChiffreurAES128::CreateTexteCle(u"clé"_s, CRYPT_MODE_CBC);
//   c->SetVecteurInitialisation(TChiffreurAES128::GenererVecteurInitialisation());
//   TBytes chiffre = c->ChiffrerTexte(u"texte"_s);

#include "platform/I_Chiffrement.h"

#include "core/object/ObjetInterfacable.h"

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/ResourceStrings.h"

#include <memory>

class TAES128CBC;

namespace RS_Chiffrement {
CV_RESOURCESTRING(Chiffrement, SEchecChiffrementCode, "Échec de l'opération de chiffrement (0x%0:.8x) : %1:s")
CV_RESOURCESTRING(Chiffrement, SEchecChiffrement, "Échec de l'opération de chiffrement")
} // namespace RS_Chiffrement

inline constexpr Cardinal CRYPT_MODE_CBC = 1;

// The failure of a cipher operation: the library's error code and its
// text, or code 0 for a size or parameter that does not fit. The message
// never holds a key or clear data.
class EExceptionChiffrement : public Exception
{
    CV_EXCEPTION(EExceptionChiffrement, Exception)

    explicit EExceptionChiffrement(Cardinal ACode);
    Cardinal Code() const { return FCode; }

private:
    Cardinal FCode = 0;
};

class TChiffreurAES : public TObjetInterfacable, public virtual IChiffreur
{
    CV_CLASSE(TChiffreurAES, TObjetInterfacable)
    CV_INTERFACES(TChiffreurAES, IChiffreur)

    ~TChiffreurAES() override;

    virtual Integer GetTailleCle() = 0;
    TBytes GetCle() override = 0;
    Integer GetTailleBloc() override = 0;
    void ChiffrerBlocs(void* ATampon, Integer n) override;
    void DechiffrerBlocs(void* ATampon, Integer n) override;

    Cardinal GetMode() override;
    TBytes GetVecteurInitialisation() override;
    void SetVecteurInitialisation(const TBytes& AVecteur) override;
    void ChiffrerVers(const void* ASource, Integer n, void* ADestination, Integer AM) override;
    TBytes ChiffrerBuffer(const void* ASource, Integer n) override;
    TBytes ChiffrerOctets(const TBytes& AOctets) override;
    TBytes ChiffrerTexte(const QString& ATexte) override;
    bool TryDechiffrerVers(const void* ASource, void* ADestination, Integer n, Integer& ATailleClaire) override;
    TBytes DechiffrerBuffer(const void* ASource, Integer n) override;
    TBytes DechiffrerOctets(const TBytes& AOctets) override;
    Integer TailleChiffree(Integer n) override;

protected:
    // Takes the key; a mode other than CBC is refused (code 0).
    TChiffreurAES(std::unique_ptr<TAES128CBC> ACle, Cardinal AMode);
    TAES128CBC& Cle() { return *FCle; }
    [[noreturn]] void LeverEchec();

private:
    std::unique_ptr<TAES128CBC> FCle;
    Cardinal FMode = CRYPT_MODE_CBC;
};

class TChiffreurAES128 : public TChiffreurAES
{
    CV_CLASSE(TChiffreurAES128, TChiffreurAES)

    // CreateCle: 16 key bytes.
    TChiffreurAES128(const TBytes& ACle, Cardinal AMode);
    // CreateTexteCle: the key is the MD5 digest of the text's UTF-8 bytes.
    TChiffreurAES128(const QString& ATexteCle, Cardinal AMode);
    // CreateCleAleatoire: a new random key.
    explicit TChiffreurAES128(Cardinal AMode);

    static Ref<IChiffreur> CreateCle(const TBytes& ACle, Cardinal AMode);
    static Ref<IChiffreur> CreateTexteCle(const QString& ATexteCle, Cardinal AMode);
    static Ref<IChiffreur> CreateCleAleatoire(Cardinal AMode);
    // 16 random bytes.
    static TBytes GenererVecteurInitialisation();

    Integer GetTailleCle() override { return 16; }
    TBytes GetCle() override;
    Integer GetTailleBloc() override { return 16; }
    void ChiffrerBlocs(void* ATampon, Integer n) override;
    void DechiffrerBlocs(void* ATampon, Integer n) override;
};
