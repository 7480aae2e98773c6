#pragma once
// The cipher object every enciphering caller holds: the client-server
// channel, the local service connectors, stored reports, questionnaires and
// network tables. Sizes are 32-bit signed; every operation raises
// EExceptionChiffrement (Chiffrement.h) on failure unless said otherwise.

#include "core/object/Interfaces.h"

#include "compat/rtl/Types.h"

#include <QByteArray>
#include <QString>

struct IChiffreur : virtual IInterface
{
    CV_INTERFACE(IChiffreur, IInterface, "{AEFB2AB8-A4F1-437F-9E91-6694BBEFD430}")

    // The key bytes.
    virtual TBytes GetCle() = 0;
    // The cipher mode of the key (1: CBC).
    virtual Cardinal GetMode() = 0;
    virtual Integer GetTailleBloc() = 0;
    // The vector set last.
    virtual TBytes GetVecteurInitialisation() = 0;
    virtual void SetVecteurInitialisation(const TBytes& AVecteur) = 0;
    // Copies the n bytes to ADestination (AM bytes, exactly TailleChiffree(n))
    // and enciphers them there as the final run, padding added.
    virtual void ChiffrerVers(const void* ASource, Integer n, void* ADestination, Integer AM) = 0;
    virtual TBytes ChiffrerBuffer(const void* ASource, Integer n) = 0;
    virtual TBytes ChiffrerOctets(const TBytes& AOctets) = 0;
    // The text's UTF-8 bytes.
    virtual TBytes ChiffrerTexte(const QString& ATexte) = 0;
    // Copies the n bytes to ADestination and deciphers them there as the
    // final run, padding removed: false, without raising, on a bad length
    // or padding (a wrong key, damaged bytes).
    virtual bool TryDechiffrerVers(const void* ASource, void* ADestination, Integer n, Integer& ATailleClaire) = 0;
    virtual TBytes DechiffrerBuffer(const void* ASource, Integer n) = 0;
    virtual TBytes DechiffrerOctets(const TBytes& AOctets) = 0;
    // (n OR 15) + 1.
    virtual Integer TailleChiffree(Integer n) = 0;
    // Whole blocks in place, without padding, the chain carried on to the
    // next call.
    virtual void ChiffrerBlocs(void* ATampon, Integer n) = 0;
    virtual void DechiffrerBlocs(void* ATampon, Integer n) = 0;
};
