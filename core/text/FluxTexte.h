#pragma once
// Whole texts in streams, in one call: reading takes the encoding from the
// byte-order mark (UTF-8, UTF-16 little or big endian) and falls back on
// the default given; writing replaces the stream's content with the
// encoding's mark and the encoded text. Without an encoding, UTF-8.

#include "compat/nls/Encodages.h"
#include "compat/rtl/Classes.h"
#include "compat/rtl/ResourceStrings.h"

#include <QByteArray>
#include <QString>

namespace RS_FluxTexte {
CV_RESOURCESTRING(FluxTexte, SResNotFound, "Ressource %s non trouvée")
CV_RESOURCESTRING(FluxTexte, SCantWriteResourceStreamError,
                  "Impossible d'écrire dans un flux de ressource en lecture seule")
} // namespace RS_FluxTexte

class EResNotFound : public Exception { CV_EXCEPTION(EResNotFound, Exception) };

// Each answers the number of bytes read, the byte-order mark included (0
// for an empty stream, whose text is empty). Read errors of the stream
// propagate.
Integer LireTexte(TStream* AFlux, QString& AContenu, TEncoding* AEncodageParDefaut);
// Hands back the encoding found: a shared standard one, or the default.
Integer LireTexteEtEncodage(TStream* AFlux, QString& AContenu, TEncoding* AEncodageParDefaut, TEncoding*& AEncodage);
// Answers the bytes written, the mark included; an empty text leaves the
// stream empty, without mark.
Integer EcrireTexteFlux(TStream* AFlux, const QString& AContenu, TEncoding* AEncodage);

class TFichierTexte : public TFileStream
{
    CV_CLASSE(TFichierTexte, TFileStream)

    using TFileStream::TFileStream;

    Integer LireContenu(QString& AContenu, TEncoding* AEncodageParDefaut) { return LireTexte(this, AContenu, AEncodageParDefaut); }
    Integer EcrireContenu(const QString& AContenu, TEncoding* AEncodage) { return EcrireTexteFlux(this, AContenu, AEncodage); }
};

class TFluxMemoireTexte : public TMemoryStream
{
    CV_CLASSE(TFluxMemoireTexte, TMemoryStream)

    TFluxMemoireTexte() = default;

    Integer LireContenu(QString& AContenu, TEncoding* AEncodageParDefaut) { return LireTexte(this, AContenu, AEncodageParDefaut); }
    Integer EcrireContenu(const QString& AContenu, TEncoding* AEncodage) { return EcrireTexteFlux(this, AContenu, AEncodage); }
};

// A text resource built into the program (":/<type>/<name>"), read-only.
class TRessourceTexte : public TCustomMemoryStream
{
    CV_CLASSE(TRessourceTexte, TCustomMemoryStream)

    // EResNotFound "Ressource %s non trouvée" when the program has no such resource.
    TRessourceTexte(const QString& ANomRessource, const QString& AType);

    // EStreamError: a resource cannot be written.
    Int64 Write(const void* ABuffer, Int64 ACount) override;

    Integer LireContenu(QString& AContenu, TEncoding* AEncodageParDefaut) { return LireTexte(this, AContenu, AEncodageParDefaut); }

private:
    QByteArray FDonnees;
};
