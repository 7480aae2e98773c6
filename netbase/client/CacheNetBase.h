#pragma once
// The client's cache of the published base. When that base closes, a
// sealed, compressed copy of its whole stream is kept in the user's own
// cache folder (0700, files 0600), with the block definitions of that
// stream; at the next download, the fingerprints of the copy go to the
// server, which answers with a minimal stream, and the full stream is
// rebuilt from it and the copy.
//
// File: L (i32), the L sealed bytes (ScellementCache.h), then the block
// definitions. The file is written beside and renamed over the old one.
// Every failure of a read answers false; every failure of a write is
// silent (the next read rejects what it cannot open).

#include "app/client/GestionCacheNetBase.h"
#include "netbase/client/ScellementCache.h"
#include "netbase/client/SqueletteNetFichier.h"

#include "core/trace/Progression.h"

#include <functional>

namespace RS_CacheNetBase {
CV_RESOURCESTRING(CacheNetBase, SEcritureCache, "Ecriture du cache en cours")
}

class TListeNetFormatterClass;

class TGestionCacheNetBase : public TObjetInterfacable, public virtual IGestionCacheNetBase
{
    CV_CLASSE(TGestionCacheNetBase, TObjetInterfacable)
    CV_INTERFACES(TGestionCacheNetBase, IGestionCacheNetBase)

    // ADossier: the user's cache folder; AGenreUtilisateur gives the
    // connected user's kind (the two hexadecimal digits of the file name);
    // AProgressions may be nil.
    TGestionCacheNetBase(const QString& ADossier, const TypeCleScellementCache& ACle, std::function<Byte()> AGenreUtilisateur,
                         const Ref<IInstanciateurProgression>& AProgressions = {});
    ~TGestionCacheNetBase() override;

    bool LireCache(const QString& AIdentifiantBase, QByteArray& AEmpreintes, TSqueletteNetFichier*& ASquelette,
                   Ref<IFormatter>& AFluxCache) override;
    QByteArray ReconstituerFluxComplet(const QByteArray& AFluxMinimal, const Ref<IFormatter>& AFluxCache,
                                       TSqueletteNetFichier* ASquelette) override;
    void AttacherNetBase(TNetBase* ANetBase) override;
    void EcrireCache(TNetBase* ANetBase, IProgression* AProgression) override;
    QString NomFichierCache(TNetBase* ANetBase) override;

    // "<folder>/<identifier>_<kind as %.2x>.cnb"; empty without identifier
    // or with one that is not a plain file name.
    virtual QString CheminFichierCache(const QString& AIdentifiantBase, Byte AGenreUtilisateur);

    // The user's cache folder of the application AApplication.
    static QString DossierCacheUtilisateur(const QString& AApplication);

private:
    void SurEvenement(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);

    QString FDossier;
    TypeCleScellementCache FCle;
    std::function<Byte()> FGenreUtilisateur;
    Ref<IInstanciateurProgression> FProgressions;
    std::unique_ptr<TListeNetFormatterClass> FFormats;
    std::unique_ptr<TSqueletteNetFichier> FSquelette;
    QList<TNetBase*> FBases;
};
