#pragma once
// The changes made to a base's external files while a client works on its
// own copy: recorded per file, sent with the base as an external-file
// section, and applied by the side that receives the base.
//
// Section (little-endian): deletion count (int32), that many {genre
// (uint32), relative path (text)}; write count (int32), that many {genre,
// relative path, contents}. A text is an int32 byte count and UTF-8 bytes;
// contents an int32 byte count and the bytes.

#include "core/object/ObjetInterfacable.h"
#include "core/xi/BaseXi.h"

#include "compat/rtl/Classes.h"
#include "compat/rtl/Sets.h"

#include <QMap>
#include <QString>

CV_ENUM(TypeActionFichierExterneClient, AFXC_Creer, AFXC_Modifier, AFXC_Supprimer)
using TypeActionsFichierExterneClient = TEnsemble<TypeActionFichierExterneClient>;

struct TypeValeurMemoActionFichierExterneClient
{
    Cardinal Genre = 0;
    QString CheminRelatif;
    TypeActionsFichierExterneClient Actions;
};

// The network base's entry for the section: writes it (client) or applies
// it (receiving side); answers the number of files handled.
struct IGestionTransactionnelFichierExterne : virtual IInterface
{
    CV_INTERFACE(IGestionTransactionnelFichierExterne, IInterface, "{6F0A4D2B-91C3-4E85-B7A6-2D5E8C1F3B94}")
    virtual Integer TraiterFluxFichiersExternes(TStream* AFlux) = 0;
};

// Where the files of each genre lie for the base, from its external-file
// configuration: the genre's folder (empty when the genre is not
// configured) and the folder of transactional work files.
struct IRepertoiresFichiersExternes : virtual IInterface
{
    CV_INTERFACE(IRepertoiresFichiersExternes, IInterface, "{C2B7E0A9-5D14-4F63-8E21-7A9B3C6D4E05}")
    virtual QString RepertoireGenre(Cardinal AGenre) = 0;
    virtual QString RepertoireTransactions() = 0;
};

class TGestionTransactionnelFichierExterne : public TObjetInterfacable, public virtual IGestionTransactionnelFichierExterne
{
    CV_CLASSE(TGestionTransactionnelFichierExterne, TObjetInterfacable)
    CV_INTERFACES(TGestionTransactionnelFichierExterne, IGestionTransactionnelFichierExterne)

    TGestionTransactionnelFichierExterne(TLiberation ALiberation, TBaseXi* ABase, const Ref<IRepertoiresFichiersExternes>& ARepertoires)
        : TObjetInterfacable(ALiberation), FBase(ABase), FRepertoires(ARepertoires)
    {
    }

    virtual void AnnulerTransaction() {}
    // Writes a genre's file (its folder made when missing) from the whole
    // stream; false when the genre is not configured, the path leaves the
    // genre's folder, or anything fails.
    bool EcrireFichier(const QString& ACheminRelatif, Cardinal AGenre, TStream* AStream);

protected:
    // The file of a genre, below the genre's folder only; empty when the
    // genre is not configured or the path would leave its folder.
    QString CheminFichier(Cardinal AGenre, const QString& ACheminRelatif);

    TBaseXi* FBase;
    Ref<IRepertoiresFichiersExternes> FRepertoires;
};

// The receiving side: applies one section.
class TGestionTransactionnelFichierExterneServeur : public TGestionTransactionnelFichierExterne
{
    CV_CLASSE(TGestionTransactionnelFichierExterneServeur, TGestionTransactionnelFichierExterne)

    TGestionTransactionnelFichierExterneServeur(TBaseXi* ABase, const Ref<IRepertoiresFichiersExternes>& ARepertoires)
        : TGestionTransactionnelFichierExterne(TLiberation::ALaDerniereReference, ABase, ARepertoires)
    {
    }
    // Errors end the reading silently; the count so far is the answer.
    Integer TraiterFluxFichiersExternes(TStream* AFlux) override;
};

// The client side: records what happens to each file, writes the section.
// Registers itself in its base under its class while it lives.
class TGestionTransactionnelFichierExterneClient : public TGestionTransactionnelFichierExterne
{
    CV_CLASSE(TGestionTransactionnelFichierExterneClient, TGestionTransactionnelFichierExterne)

    TGestionTransactionnelFichierExterneClient(TBaseXi* ABase, const Ref<IRepertoiresFichiersExternes>& ARepertoires);
    ~TGestionTransactionnelFichierExterneClient() override;

    Integer TraiterFluxFichiersExternes(TStream* AFlux) override;
    void AnnulerTransaction() override;
    void SupprimerRepertoireTransaction();
    void MemoriserAction(Cardinal AGenre, const QString& ACheminRelatif, TypeActionFichierExterneClient AAction);
    TypeActionsFichierExterneClient ActionsMemorisees(Cardinal AGenre, const QString& ACheminRelatif) const;

private:
    static QString Cle(Cardinal AGenre, const QString& ACheminRelatif);

    QMap<QString, TypeValeurMemoActionFichierExterneClient> FActions;
};
