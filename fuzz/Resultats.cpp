// Result trees and serializable exceptions as the other side of a remote
// call sends them. The first byte chooses the formatter (bit 0: with sizes)
// and what is read (bit 1: an exception, else a result). What is read must
// write again and read back.

#include "fuzz/Lectures.h"
#include "fuzz/Support.h"

#include "core/results/ExceptionSerialisable.h"
#include "core/results/Resultat.h"
#include "core/results/ResultatBase.h"

#include "compat/nls/Encodages.h"

#include <stdexcept>

namespace {

enum : Byte { AvecTaille = 1, UneException = 2 };

Ref<IFormatter> Formateur(Byte AMode, TStream* AFlux)
{
    if (AMode & AvecTaille)
        return NouveauRef<IFormatter, TBinaryFormatterWithSize>(TEncoding::UTF8(), AFlux);
    return NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), AFlux);
}

template <class F>
QByteArray Ecrire(Byte AMode, F AEcrire)
{
    TMemoryStream flux;
    {
        const Ref<IFormatter> f = Formateur(AMode, &flux);
        AEcrire(f.Get());
    }
    return fuzz::Contenu(flux);
}

template <class F>
void Lire(Byte AMode, const QByteArray& AOctets, F ALire)
{
    TMemoryStream flux;
    fuzz::Remplir(flux, AOctets);
    const Ref<IFormatter> f = Formateur(AMode, &flux);
    ALire(f.Get());
}

void LibererException(Exception* AException)
{
    Liberer(AException);
}

void RelireException(Byte AMode, Exception* AException)
{
    const QByteArray octets = Ecrire(AMode, [&](IFormatter* f) { EcrireException(f, *AException); });
    try {
        Lire(AMode, octets, [](IFormatter* f) { LibererException(LireException(f)); });
    } catch (const Exception& e) {
        fuzz::Echec("exception réécrite puis refusée :", e.Message());
    }
}

void RelireResultat(Byte AMode, const Ref<IResultat>& AResultat)
{
    const QByteArray octets = Ecrire(AMode, [&](IFormatter* f) { f->EcrireInterface(AResultat.Get(), TFSTout::Format()); });
    try {
        Lire(AMode, octets, [](IFormatter* f) { f->LireInterface(TFSTout::Format()); });
    } catch (const Exception& e) {
        fuzz::Echec("résultat réécrit puis refusé :", e.Message());
    }
}

Ref<IResultat> Resultat(const char* ANomClasse)
{
    return fuzz::Instance(QString::fromLatin1(ANomClasse)).Interroger<IResultat>();
}

void EcrireGraines()
{
    for (Byte mode : {Byte(0), Byte(AvecTaille)}) {
        const QString suffixe = (mode & AvecTaille) ? QStringLiteral("-taille") : QString();
        const Ref<IResultat> racine = Resultat("TResultatAvecTitre");
        const Ref<IResultat> erreur = Resultat("TErreur");
        erreur->AjouterResultat(Resultat("TResultatBaseDroitsInsuffisants").Get());
        racine->AjouterResultat(erreur.Get());
        racine->AjouterResultat(Resultat("TResultatOperationTableau").Get());
        racine->AjouterResultat(Resultat("TErreurStatut").Get());
        fuzz::Graine(QStringLiteral("arbre") + suffixe,
                     QByteArray(1, char(mode)) + Ecrire(mode, [&](IFormatter* f) { f->EcrireInterface(racine.Get(), TFSTout::Format()); }));

        const Byte modeException = mode | UneException;
        const auto graineException = [&](const QString& ANom, const std::exception& AException) {
            fuzz::Graine(ANom + suffixe, QByteArray(1, char(modeException))
                                             + Ecrire(modeException, [&](IFormatter* f) { EcrireException(f, AException); }));
        };
        graineException(QStringLiteral("exception-etrangere"), std::runtime_error("hors du système"));
        graineException(QStringLiteral("exception-systeme"), EConvertError(QStringLiteral("conversion")));
        EResultat avecResultat(erreur.Get());
        avecResultat.SetMessage(QStringLiteral("message"));
        graineException(QStringLiteral("exception-resultat"), avecResultat);
        graineException(QStringLiteral("exception-annulation"), EResultatAnnulation(QStringLiteral("annulé")));
        // A result stream that names an exception class.
        const Ref<IInterface> exception = fuzz::Instance(QStringLiteral("EExceptionRendueSerialisable"));
        fuzz::Graine(QStringLiteral("reproducteur-exception-lue-comme-resultat") + suffixe,
                     QByteArray(1, char(mode)) + Ecrire(mode, [&](IFormatter* f) { f->EcrireInterface(exception.Get(), TFSTout::Format()); }));
    }
}

} // namespace

ORBALIS_CIBLE_FUZZ(EcrireGraines)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    if (ATaille < 1)
        return 0;
    const Byte mode = AData[0];
    const QByteArray octets = fuzz::Octets(AData + 1, ATaille - 1);
    if (mode & UneException) {
        Exception* lue = nullptr;
        try {
            Lire(mode, octets, [&](IFormatter* f) { lue = LireException(f); });
        } catch (const Exception&) {
            return 0;
        }
        if (lue) {
            lue->Message();
            RelireException(mode, lue);
            LibererException(lue);
        }
        return 0;
    }
    Ref<IResultat> lu;
    try {
        Lire(mode, octets, [&](IFormatter* f) { lu = f->LireInterface(TFSTout::Format()).Interroger<IResultat>(); });
    } catch (const Exception&) {
        return 0;
    }
    if (!lu)
        return 0;
    for (const Ref<IResultat>& r : lu->GetTousLesResultats())
        r->GetMessage();
    RelireResultat(mode, lu);
    return 0;
}
