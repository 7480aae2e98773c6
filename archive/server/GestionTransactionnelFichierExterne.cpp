#include "archive/server/GestionTransactionnelFichierExterne.h"

#include "archive/server/RecherchesBase.h"
#include "compat/zip/Zip.h"

#include "compat/rtl/Format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

// Little-endian writes with counts patched in place.
class TEcrivainSection
{
public:
    explicit TEcrivainSection(TStream* AFlux) : FFlux(AFlux) {}
    void Entier(qint32 AValeur)
    {
        const qint32 v = qToLittleEndian(AValeur);
        FFlux->WriteBuffer(&v, 4);
    }
    void Cardinal_(Cardinal AValeur)
    {
        const quint32 v = qToLittleEndian(quint32(AValeur));
        FFlux->WriteBuffer(&v, 4);
    }
    void Octets(const QByteArray& AOctets)
    {
        Entier(qint32(AOctets.size()));
        if (!AOctets.isEmpty())
            FFlux->WriteBuffer(AOctets.constData(), AOctets.size());
    }
    Int64 Reserver()
    {
        const Int64 p = FFlux->Position();
        Entier(0);
        return p;
    }
    void Corriger(Int64 APosition, qint32 AValeur)
    {
        const Int64 fin = FFlux->Position();
        FFlux->SetPosition(APosition);
        Entier(AValeur);
        FFlux->SetPosition(fin);
    }

private:
    TStream* FFlux;
};

// Every count and length is checked against the bytes left before anything
// is allocated.
class TLecteurSection
{
public:
    explicit TLecteurSection(TStream* AFlux) : FFlux(AFlux) {}
    qint32 Entier()
    {
        qint32 v = 0;
        FFlux->ReadBuffer(&v, 4);
        return qFromLittleEndian(v);
    }
    Cardinal Cardinal_() { return Cardinal(quint32(Entier())); }
    // A count of entries of at least AMinimum bytes each.
    qint32 Nombre(Int64 AMinimum)
    {
        const qint32 n = Entier();
        if (n < 0 || Int64(n) * AMinimum > Reste())
            throw EReadError(QStringLiteral("Erreur de lecture du flux"));
        return n;
    }
    QByteArray Octets()
    {
        const qint32 n = Entier();
        if (n <= 0)
            return {};
        if (n > Reste())
            throw EReadError(QStringLiteral("Erreur de lecture du flux"));
        QByteArray r(n, Qt::Uninitialized);
        FFlux->ReadBuffer(r.data(), n);
        return r;
    }

private:
    Int64 Reste() { return FFlux->Size() - FFlux->Position(); }
    TStream* FFlux;
};

} // namespace

QString TGestionTransactionnelFichierExterne::CheminFichier(Cardinal AGenre, const QString& ACheminRelatif)
{
    const QString dossier = FRepertoires ? FRepertoires->RepertoireGenre(AGenre) : QString();
    if (dossier.isEmpty())
        return {};
    try {
        const QString chemin = CheminSousDossier(dossier, ACheminRelatif);
        return chemin.endsWith(u'/') ? QString() : chemin;
    } catch (const Exception&) {
        return {};
    }
}

bool TGestionTransactionnelFichierExterne::EcrireFichier(const QString& ACheminRelatif, Cardinal AGenre, TStream* AStream)
{
    try {
        const QString cible = CheminFichier(AGenre, ACheminRelatif);
        if (cible.isEmpty())
            return false;
        if (!QDir().mkpath(QFileInfo(cible).path()))
            return false;
        TFileStream f(cible, fmCreate | fmShareExclusive);
        AStream->SetPosition(0);
        if (AStream->Size() > 0)
            f.CopyFrom(AStream, 0);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

Integer TGestionTransactionnelFichierExterneServeur::TraiterFluxFichiersExternes(TStream* AFlux)
{
    Integer n = 0;
    TLecteurSection l(AFlux);
    try {
        const qint32 suppressions = l.Nombre(8);
        for (qint32 i = 0; i < suppressions; ++i) {
            const Cardinal genre = l.Cardinal_();
            const QString chemin = QString::fromUtf8(l.Octets());
            const QString cible = CheminFichier(genre, chemin);
            if (cible.isEmpty())
                continue;
            // Only a file that was there and is gone counts.
            if (QFileInfo::exists(cible) && QFile::remove(cible))
                ++n;
        }
        const qint32 ecritures = l.Nombre(12);
        for (qint32 i = 0; i < ecritures; ++i) {
            const Cardinal genre = l.Cardinal_();
            const QString chemin = QString::fromUtf8(l.Octets());
            TMemoryStream contenu;
            const QByteArray octets = l.Octets();
            if (!octets.isEmpty())
                contenu.WriteBuffer(octets.constData(), octets.size());
            if (EcrireFichier(chemin, genre, &contenu))
                ++n;
        }
    } catch (const Exception&) {
    }
    return n;
}

TGestionTransactionnelFichierExterneClient::TGestionTransactionnelFichierExterneClient(TBaseXi* ABase,
                                                                                       const Ref<IRepertoiresFichiersExternes>& ARepertoires)
    : TGestionTransactionnelFichierExterne(TLiberation::ParLeProprietaire, ABase, ARepertoires)
{
    if (FBase)
        EnregistrerGestionTransactionnelFichierExterneClient(FBase, this, false);
}

TGestionTransactionnelFichierExterneClient::~TGestionTransactionnelFichierExterneClient()
{
    if (FBase)
        DeEnregistrerGestionTransactionnelFichierExterneClient(FBase, true);
    SupprimerRepertoireTransaction();
}

QString TGestionTransactionnelFichierExterneClient::Cle(Cardinal AGenre, const QString& ACheminRelatif)
{
    return QString::number(AGenre) + ACheminRelatif;
}

void TGestionTransactionnelFichierExterneClient::MemoriserAction(Cardinal AGenre, const QString& ACheminRelatif,
                                                                 TypeActionFichierExterneClient AAction)
{
    using A = TypeActionFichierExterneClient;
    const QString cle = Cle(AGenre, ACheminRelatif);
    auto it = FActions.find(cle);
    if (it == FActions.end()) {
        FActions.insert(cle, {AGenre, ACheminRelatif, {AAction}});
        return;
    }
    if (AAction == A::AFXC_Supprimer) {
        if (it->Actions.Contient(A::AFXC_Creer) && !it->Actions.Contient(A::AFXC_Supprimer))
            FActions.erase(it);
        else
            it->Actions = {A::AFXC_Supprimer};
    } else
        it->Actions.Inclure(AAction);
}

TypeActionsFichierExterneClient TGestionTransactionnelFichierExterneClient::ActionsMemorisees(Cardinal AGenre,
                                                                                             const QString& ACheminRelatif) const
{
    return FActions.value(Cle(AGenre, ACheminRelatif)).Actions;
}

void TGestionTransactionnelFichierExterneClient::SupprimerRepertoireTransaction()
{
    const QString dossier = FRepertoires ? FRepertoires->RepertoireTransactions() : QString();
    if (!dossier.isEmpty() && QFileInfo(dossier).isDir())
        QDir(dossier).removeRecursively();
}

void TGestionTransactionnelFichierExterneClient::AnnulerTransaction()
{
    FActions.clear();
    SupprimerRepertoireTransaction();
}

Integer TGestionTransactionnelFichierExterneClient::TraiterFluxFichiersExternes(TStream* AFlux)
{
    using A = TypeActionFichierExterneClient;
    Integer n = 0;
    if (!FActions.isEmpty()) {
        TEcrivainSection e(AFlux);
        Int64 positionNombre = -1;
        qint32 nombre = 0;
        try {
            positionNombre = e.Reserver();
            for (const TypeValeurMemoActionFichierExterneClient& a : std::as_const(FActions))
                if (a.Actions == TypeActionsFichierExterneClient{A::AFXC_Supprimer}) {
                    e.Cardinal_(a.Genre);
                    e.Octets(a.CheminRelatif.toUtf8());
                    ++nombre;
                }
            e.Corriger(positionNombre, nombre);
            n += nombre;
            nombre = 0;
            positionNombre = e.Reserver();
            for (const TypeValeurMemoActionFichierExterneClient& a : std::as_const(FActions)) {
                if (!(a.Actions - A::AFXC_Supprimer).EstVide()) {
                    const QString local = CheminFichier(a.Genre, a.CheminRelatif);
                    QFile f(local);
                    if (local.isEmpty() || !f.open(QIODevice::ReadOnly))
                        continue;
                    const QByteArray contenu = f.readAll();
                    if (f.error() != QFileDevice::NoError)
                        continue;
                    e.Cardinal_(a.Genre);
                    e.Octets(a.CheminRelatif.toUtf8());
                    e.Octets(contenu);
                    ++nombre;
                }
            }
            e.Corriger(positionNombre, nombre);
            n += nombre;
        } catch (const Exception&) {
            if (positionNombre >= 0) {
                try {
                    e.Corriger(positionNombre, nombre);
                } catch (const Exception&) {
                }
                n += nombre;
            }
        }
    }
    FActions.clear();
    SupprimerRepertoireTransaction();
    return n;
}
